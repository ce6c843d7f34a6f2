// The subscribe server's window open and showing a paced flood: 50,000 messages per second at QoS 0
// for a set time (60 s; a shorter time as the first argument) from a publisher process of its own.
// Prints what the publisher sent, what the window counted and what a mosquitto_sub counted at the
// same time, the lateness of a 10 ms GUI timer during the flood, and the resident memory once the
// window's line limit was reached and at the end.
#include "BarePublishers.h"
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"

#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "objects/BrokerProfileObject.h"
#include "preferences/UserPreferences.h"
#include "support/NamedChild.h"
#include "tools/servers/SubscribeServerFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using tolvex::test::namedChild;

constexpr int RATE = 50000;
// The flood comes from this many publisher processes, each with a share of the rate: one client
// library sends from one thread per process, which alone does not keep up on a busy machine.
constexpr int PUBLISHERS = 4;
constexpr int SIZE = 100;
const std::string TOPIC = "bench/subscribe/flood";

// A paced publisher (its own process): keeps to its share of RATE from its start, prints the count sent.
int publish(quint16 port, int seconds, int index) {
    const qint64 rate = RATE / PUBLISHERS;
    bare::quietTrace();
    try {
        mqtt::async_client client(bare::url(port), "bench-flood-pub-" + std::to_string(index), mqtt::create_options(4),
                                  nullptr);
        mqtt::connect_options options;
        options.set_mqtt_version(4);
        options.set_max_inflight(1000);
        client.connect(options)->wait();
        const qint64 total = rate * seconds;
        qint64 sent = 0;
        QElapsedTimer clock;
        clock.start();
        std::deque<mqtt::delivery_token_ptr> inFlight;
        while (sent < total) {
            const qint64 due = std::min(total, clock.nsecsElapsed() * rate / 1000000000);
            for (; sent < due; ++sent) {
                const QByteArray p = bench::payload(int(sent * PUBLISHERS + index), SIZE);
                inFlight.push_back(client.publish(TOPIC, p.constData(), size_t(p.size()), 0, false));
                while (inFlight.size() >= 64) {
                    inFlight.front()->wait();
                    inFlight.pop_front();
                }
            }
            QThread::usleep(500);
        }
        for (auto& token : inFlight)
            token->wait();
        client.disconnect()->wait();
        std::printf("%lld\n", static_cast<long long>(sent));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "publisher: %s\n", e.what());
        return 1;
    }
}

void spin(int ms) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

int main(int argc, char** argv) {
    const PahoGlobalState paho;
    if (argc == 5 && QByteArray(argv[1]) == "--publish")
        return publish(quint16(QByteArray(argv[2]).toInt()), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    const int seconds = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 60;

    tolvex::test::IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::keepConsole(home.path());
    using bench::say;
    UserPreferences().setNewMessageAtTop(true);
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    const QString port = QString::number(broker.plainPort());
    BrokerProfileObject profile;
    profile.brkrProfileName = QStringLiteral("bench");
    profile.hostName = QStringLiteral("127.0.0.1");
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 4;
    profile.timeout = 10;
    profile.clientId = QStringLiteral("bench-sub-server");
    const OpenTopicAttributes topic(QString::fromStdString(TOPIC), profile.brkrProfileName, 0, 0, false);

    auto* frame = new SubscribeServerFrame(profile, topic, 1);
    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    QProcess sub;
    const QString subFile = broker.path(QStringLiteral("sub.txt"));
    sub.setStandardOutputFile(subFile);
    sub.start(QStringLiteral("mosquitto_sub"), {"-h", "127.0.0.1", "-p", port, "-t", QString::fromStdString(TOPIC)});
    sub.waitForStarted();
    spin(1500); // both subscriptions stand

    QElapsedTimer clock;
    QList<double> lateness;
    qint64 lastTick = 0;
    qint64 rssAtLimit = 0;
    qint64 rssPeak = 0;
    bool flooding = true;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (flooding && lastTick)
            lateness << std::max(0.0, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    QTimer memory;
    QObject::connect(&memory, &QTimer::timeout, &memory, [&] {
        const qint64 rss = bench::residentBytes();
        // Memory is taken as settled a quarter into the flood, the text holding its limit.
        if (!rssAtLimit && frame->shownLines() >= SubscribeServerFrame::MAX_LINES && clock.elapsed() > seconds * 250)
            rssAtLimit = rss;
        if (rssAtLimit)
            rssPeak = std::max(rssPeak, rss);
    });
    std::vector<std::unique_ptr<QProcess>> publishers;
    clock.start();
    for (int i = 0; i < PUBLISHERS; ++i) {
        publishers.push_back(std::make_unique<QProcess>());
        publishers.back()->start(QCoreApplication::applicationFilePath(),
                                 {"--publish", port, QString::number(seconds), QString::number(i)});
    }
    tick.start(10);
    memory.start(1000);
    const auto running = [&publishers] {
        return std::any_of(publishers.begin(), publishers.end(),
                           [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };
    while (running() && clock.elapsed() < (seconds + 60) * 1000LL)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double floodSeconds = clock.elapsed() / 1000.0;
    qint64 sent = 0;
    for (const auto& p : publishers) {
        p->kill(); // one that did not keep up is counted as what it printed: nothing
        p->waitForFinished();
        sent += QByteArray(p->readAllStandardOutput()).trimmed().toLongLong();
    }
    // What is still under way arrives; then the counts are final.
    QElapsedTimer idle;
    idle.start();
    qint64 seen = -1;
    while (idle.elapsed() < 3000 && frame->getMsgCount() < sent) {
        spin(100);
        if (frame->getMsgCount() != seen) {
            seen = frame->getMsgCount();
            idle.restart();
        }
    }
    flooding = false;
    memory.stop();
    const qint64 rssEnd = bench::residentBytes();
    spin(500);
    sub.terminate();
    sub.waitForFinished();
    QFile lines(subFile);
    lines.open(QIODevice::ReadOnly);
    const qint64 subCount = lines.readAll().count('\n');
    const qint64 windowCount = frame->getMsgCount();
    frame->close();
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));

    std::sort(lateness.begin(), lateness.end());
    const double worst = lateness.isEmpty() ? 0 : lateness.last();
    const double p99 = lateness.isEmpty()
                           ? 0
                           : lateness.at(std::min<qsizetype>(lateness.size() - 1, qsizetype(lateness.size() * 0.99)));
    say(QStringLiteral("subscribe server: %1 msg/s of %2 bytes at QoS 0 for %3 s (flood took %4 s)")
            .arg(RATE)
            .arg(SIZE)
            .arg(seconds)
            .arg(floodSeconds, 0, 'f', 1));
    say(QStringLiteral("sent %1; window counted %2; mosquitto_sub counted %3; exact: %4")
            .arg(sent)
            .arg(windowCount)
            .arg(subCount)
            .arg(windowCount == sent ? "yes" : "no"));
    say(QStringLiteral("10 ms timer lateness: worst %1 ms (target < 100), 99th percentile %2 ms (target < 50)")
            .arg(worst, 0, 'f', 1)
            .arg(p99, 0, 'f', 1));
    say(QStringLiteral("resident memory: %1 MB once the %2 line limit held, peak after %3 MB, end %4 MB; growth %5%")
            .arg(rssAtLimit / 1048576.0, 0, 'f', 1)
            .arg(SubscribeServerFrame::MAX_LINES)
            .arg(rssPeak / 1048576.0, 0, 'f', 1)
            .arg(rssEnd / 1048576.0, 0, 'f', 1)
            .arg(rssAtLimit ? 100.0 * (rssPeak - rssAtLimit) / rssAtLimit : 0.0, 0, 'f', 1));
    const bool ok = sent > 0 && windowCount == sent && worst < 100 && p99 < 50;
    return ok ? 0 : 1;
}
