// The publish server's window against a bare Paho asynchronous publisher with the same number of
// clients and the same window of deliveries under way, and against mosquitto_pub with the same number of
// processes, at QoS 0, 1 and 2 with 1, 4 and 16 threads. Every figure is what a mosquitto_sub in its own
// process received (MQTT 3.1.1), from the start until the last message arrived; the best of ROUNDS counts.
// Arguments narrow the cells: a QoS, then a thread count.
#include "BarePublishers.h"
#include "BenchReport.h"
#include "CountingSubscriber.h"

#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "mqttcmn/BulkPublishWindow.h"
#include "mqttcmn/BulkPublishWorker.h"
#include "mqttv3/MQTTv3Handler.h"
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "tools/servers/PublishServerFrame.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

using bench::say;

namespace {

using tolvex::test::namedChild;

constexpr int MESSAGES = 20000;
constexpr int PAYLOAD = 40;
constexpr int ROUNDS = 3;

// The window the publish server keeps with MQTT 3.1.1 at this QoS.
int windowFor(int qos) {
    return qos == 0 ? BulkPublishWindow::QOS0_WINDOW : BulkPublishWorker<MQTTv3Handler>::MQTT3_WINDOW;
}

// The window's run as the user starts it: nanoseconds until every worker ended, -1 when it did not.
qint64 publishServer(quint16 port, const QString& topic, int qos, int threads, QElapsedTimer& t) {
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("bench"), "127.0.0.1");
    profile.portNumber = port;
    profile.mqttVersion = 4;
    profile.clientId = QStringLiteral("bench-ps");
    profile.appendNumToClientId = true;
    auto* frame =
        new PublishServerFrame(1, profile, OpenTopicAttributes(topic, profile.brkrProfileName, 0, qos, false));
    namedChild<QPlainTextEdit>(frame, "radio.loadfromscreen")
        ->setPlainText(QString::fromLatin1(bench::payload(0, PAYLOAD)));
    namedChild<QLineEdit>(frame, "lbl.numberofthreads")->setText(QString::number(threads));
    namedChild<QLineEdit>(frame, "lbl.maxnumbermessagestopublished")->setText(QString::number(MESSAGES / threads));
    t.start();
    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    // The GUI thread waits for events as the program's does, woken at least every 5 ms.
    QTimer wake;
    wake.start(5);
    QDeadlineTimer limit(120000);
    while (!frame->runEnded() && !limit.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ns = frame->runEnded() && frame->messageCount() == MESSAGES ? t.nsecsElapsed() : -1;
    frame->close();
    QApplication::processEvents();
    return ns;
}

// threads bare C++ asynchronous clients, each with its share and the same window, on threads of their own.
qint64 bareClients(quint16 port, const QString& topic, int qos, int threads, QElapsedTimer& t) {
    const auto fixed = [](int) { return bench::payload(0, PAYLOAD); };
    std::vector<std::thread> clients;
    std::atomic<bool> failed{false};
    t.start();
    for (int i = 0; i < threads; ++i)
        clients.emplace_back([&, i] {
            if (bare::cppAsync(port, topic.toStdString(), 4, qos, MESSAGES / threads, windowFor(qos), fixed,
                               "bare-" + std::to_string(i)) < 0)
                failed = true;
        });
    for (auto& c : clients)
        c.join();
    return failed ? -1 : t.nsecsElapsed();
}

// threads mosquitto_pub processes, each publishing its share of lines from a file.
qint64 mosquittoPubs(quint16 port, const QString& topic, int qos, int threads, const QString& dir, QElapsedTimer& t) {
    const QString lines = QDir(dir).filePath(QStringLiteral("lines%1.txt").arg(threads));
    if (!QFile::exists(lines)) {
        QByteArray all;
        for (int i = 0; i < MESSAGES / threads; ++i)
            all += bench::payload(0, PAYLOAD) + '\n';
        bench::writeFile(lines, all);
    }
    std::vector<std::unique_ptr<QProcess>> pubs;
    t.start();
    for (int i = 0; i < threads; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setStandardInputFile(lines);
        p->start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", QString::number(port), "-t", topic, "-q",
                                                   QString::number(qos), "-V", "mqttv311", "-l"});
        pubs.push_back(std::move(p));
    }
    bool ok = true;
    for (auto& p : pubs)
        ok = p->waitForFinished(120000) && p->exitCode() == 0 && ok;
    return ok ? t.nsecsElapsed() : -1;
}

} // namespace

int main(int argc, char** argv) {
    const PahoGlobalState paho;
    tolvex::test::IsolatedHome home;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    tolvex::test::MosquittoFixture::Options quiet;
    quiet.verboseLog = false;
    tolvex::test::MosquittoFixture broker(quiet);
    if (!broker.start()) {
        say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    const QStringList only = app.arguments().mid(1);
    int round = 0;
    bool allDelivered = true;
    // The best rate of ROUNDS, each against a fresh subscriber of its own topic; -1 when one fell short.
    const auto measure = [&](const QString& who, int qos,
                             const std::function<qint64(const QString&, QElapsedTimer&)>& publish) {
        double best = 0;
        for (int r = 0; r < ROUNDS; ++r) {
            const QString topic = QStringLiteral("bench/pub/%1").arg(++round);
            CountingSubscriber subscriber(broker.plainPort(), topic, qos, MESSAGES, 4,
                                          dir.filePath(QStringLiteral("received%1.txt").arg(round)));
            if (!subscriber.waitReady()) {
                say(who + QStringLiteral(": the subscriber did not start"));
                return -1.0;
            }
            // From the start of publishing until the subscriber had the last message.
            QElapsedTimer t;
            const qint64 ns = publish(topic, t);
            const int got = subscriber.waitForAll();
            const qint64 total = t.nsecsElapsed();
            if (ns < 0 || got != MESSAGES) {
                allDelivered = false;
                say(QStringLiteral("  %1 QoS %2: %3 of %4 delivered").arg(who).arg(qos).arg(got).arg(MESSAGES));
                return -1.0;
            }
            best = std::max(best, MESSAGES * 1e9 / double(total));
        }
        return best;
    };
    for (int qos : {0, 1, 2}) {
        if (only.size() > 0 && only[0].toInt() != qos)
            continue;
        for (int threads : {1, 4, 16}) {
            if (only.size() > 1 && only[1].toInt() != threads)
                continue;
            const double ours = measure("publish server", qos, [&](const QString& topic, QElapsedTimer& t) {
                return publishServer(broker.plainPort(), topic, qos, threads, t);
            });
            const double bareRate = measure("bare Paho", qos, [&](const QString& topic, QElapsedTimer& t) {
                return bareClients(broker.plainPort(), topic, qos, threads, t);
            });
            const double pubRate = measure("mosquitto_pub", qos, [&](const QString& topic, QElapsedTimer& t) {
                return mosquittoPubs(broker.plainPort(), topic, qos, threads, dir.path(), t);
            });
            say(QStringLiteral("QoS %1, %2 threads, window %3, %4 messages:")
                    .arg(qos)
                    .arg(threads)
                    .arg(windowFor(qos))
                    .arg(MESSAGES));
            bench::compare("  publish server", ours, "bare Paho C++ async", bareRate);
            bench::compare("  publish server", ours, "mosquitto_pub", pubRate);
        }
    }
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000));
    return allDelivered ? 0 : 1;
}
