// The two chart tools under a flood: 50,000 messages per second over 20 topics (QoS 0, from a publisher
// process of its own) for a minute and more, into the message count window (filter bench/#) and the
// data chart window (one of the 20 topics), both shown. mosquitto_sub receives the same flood as the
// peer. Each payload is the time it was handed to the publisher (milliseconds since the run began), so
// the age of the newest value is known on both sides. Prints what each window counted against what
// mosquitto_sub received; how far each window was behind mosquitto_sub during the flood and after it
// (the broker's own backlog, which delays both alike, apart); the lateness of a 10 ms GUI timer; the
// points kept per line and the resident memory at the end of the first minute and at the end.
// Usage: bench_chart_tools [seconds, default 75] [messages per second, default 50000]
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "support/NamedChild.h"
#include "support/ToolWindowParts.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "tools/visual/ToolChartArea.h"
#include "tools/visual/ToolTimeChart.h"
#include "tools/visual/VisualMessageCountFrame.h"
#include "tools/visual/VisualizeMessageDataFrame.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <QDateTime>
#include <QEventLoop>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

using tolvex::test::dataTypeBox;
using tolvex::test::goButton;
using tolvex::test::maskBox;
using tolvex::test::namedChild;
using tolvex::test::onlyShownChild;
using tolvex::test::refreshRateField;
using tolvex::test::topicBox;

constexpr int TOPICS = 20;
const QString PROFILE = QStringLiteral("bench broker");

QString topicOf(int t) {
    return QStringLiteral("bench/t%1").arg(t, 2, 10, QChar('0'));
}

// The publisher process: one mosquitto_pub -l per topic, each fed its share of the rate every 10 ms,
// every payload the milliseconds since base (epoch ms). Prints the number of messages published per topic.
int publisher(quint16 port, int seconds, int rate, qint64 base) {
    std::vector<std::unique_ptr<QProcess>> pubs;
    for (int t = 0; t < TOPICS; ++t) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("mosquitto_pub"),
                 {"-h", "127.0.0.1", "-p", QString::number(port), "-t", topicOf(t), "-q", "0", "-l"});
        if (!p->waitForStarted())
            return 1;
        pubs.push_back(std::move(p));
    }
    const int perSlice = rate / 100 / TOPICS;
    const auto start = std::chrono::steady_clock::now();
    for (int slice = 0; slice < seconds * 100; ++slice) {
        const QByteArray line = QByteArray::number(QDateTime::currentMSecsSinceEpoch() - base) + '\n';
        const QByteArray lines = line.repeated(perSlice);
        for (auto& p : pubs)
            p->write(lines);
        for (auto& p : pubs)
            p->waitForBytesWritten(0);
        std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * (slice + 1)));
    }
    for (auto& p : pubs) {
        p->closeWriteChannel();
        p->waitForFinished(30000);
    }
    for (int t = 0; t < TOPICS; ++t)
        std::printf("%lld\n", static_cast<long long>(qint64(perSlice) * seconds * 100));
    return 0;
}

bool pick(ToolSelectionDialog* d) {
    return d && BrkrGroupPanel::listOf(d->chooser()->section(QStringLiteral("default")))->selectProfile(PROFILE);
}

// The GUI thread waits in its event loop, as the program's does, not in a loop of its own.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU time of the calling thread in milliseconds.
double threadCpuMs() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

qint64 sinceBase(qint64 base) {
    return QDateTime::currentMSecsSinceEpoch() - base;
}

// mosquitto_sub on a thread of its own, read as it prints ("%U %t %p": its own arrival time, the topic,
// the stamp), so the peer's count and the age of its newest message are known at every moment.
class Peer {
public:
    Peer(quint16 port, qint64 expected, int seconds, qint64 base) : base_(base) {
        thread_ = std::thread([=, this] { read(port, expected, seconds); });
    }
    ~Peer() {
        stop_ = true;
        thread_.join();
    }
    std::atomic<qint64> received{0};
    std::atomic<qint64> dataReceived{0};
    std::atomic<qint64> newestStamp{-1}; // ms since base of the newest payload received
    std::atomic<qint64> lastArrival{-1}; // ms since base at which it received its last message
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};

private:
    void read(quint16 port, qint64 expected, int seconds) {
        QProcess sub;
        sub.start(QStringLiteral("mosquitto_sub"),
                  {"-h", "127.0.0.1", "-p", QString::number(port), "-t", "bench/#", "-q", "0", "-F", "%U %t %p", "-C",
                   QString::number(expected), "-W", QString::number(seconds + 120)});
        started = sub.waitForStarted();
        const QByteArray dataTopic = topicOf(0).toUtf8();
        while (started && !stop_ && sub.state() != QProcess::NotRunning) {
            sub.waitForReadyRead(50);
            while (sub.canReadLine()) {
                const QList<QByteArray> f = sub.readLine().trimmed().split(' ');
                if (f.size() != 3)
                    continue;
                received.fetch_add(1);
                dataReceived.fetch_add(f[1] == dataTopic);
                newestStamp = std::max(newestStamp.load(), f[2].toLongLong());
                lastArrival = qint64(f[0].toDouble() * 1000) - base_;
            }
        }
        if (sub.state() != QProcess::NotRunning) {
            sub.terminate();
            sub.waitForFinished(5000);
        }
        done = true;
    }

    qint64 base_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Spread {
    double p50 = 0, p99 = 0, worst = 0;
};

Spread spreadOf(QList<double> v) {
    if (v.isEmpty())
        return {};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v.at(qsizetype(double(v.size() - 1) * q)); };
    return {at(0.5), at(0.99), v.last()};
}

QString spreadText(const Spread& s) {
    return QStringLiteral("median %1 s, 99th percentile %2 s, worst %3 s")
        .arg(s.p50 / 1000, 0, 'f', 2)
        .arg(s.p99 / 1000, 0, 'f', 2)
        .arg(s.worst / 1000, 0, 'f', 2);
}

} // namespace

int main(int argc, char** argv) {
    const PahoGlobalState paho; // as the program's main: made first, the library's packet trace off
    if (argc == 6 && QByteArray(argv[1]) == "--publish") {
        QCoreApplication app(argc, argv);
        return publisher(quint16(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]),
                         QByteArray(argv[5]).toLongLong());
    }
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 75;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 50000;
    tolvex::test::IsolatedHome home;
    QApplication app(argc, argv);
    bench::keepConsole(home.path());
    CountDownTimerDialog::tickMs = 10;

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        bench::say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(PROFILE, QStringLiteral("127.0.0.1"));
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 5;
    profile.clientId = QStringLiteral("bench");
    profile.appendNumToClientId = true; // both windows connect at once
    db->addBroker(profile, QStringLiteral("default"));

    auto* count = new VisualMessageCountFrame(1);
    namedChild<QPushButton>(count, MQTTToolFrame::StartCmd)->click();
    auto* ttmd = onlyShownChild<TopicToMonitorDialog>(count);
    if (!pick(ttmd))
        return 1;
    maskBox(ttmd)->setEditText(QStringLiteral("bench/#"));
    refreshRateField(ttmd)->setText(QStringLiteral("1"));
    goButton(ttmd)->click();

    auto* data = new VisualizeMessageDataFrame(1);
    namedChild<QPushButton>(data, MQTTToolFrame::StartCmd)->click();
    auto* tdtmd = onlyShownChild<TopicDataToMonitorDialog>(data);
    if (!pick(tdtmd))
        return 1;
    topicBox(tdtmd)->setEditText(topicOf(0));
    dataTypeBox(tdtmd)->setCurrentIndex(TopicDataToMonitorDialog::RAW);
    goButton(tdtmd)->click();
    spin(2000); // both subscribed, the count-down over
    if (!count->isRunning() || !data->isRunning()) {
        bench::say(
            QStringLiteral("a window did not start: count %1, data %2").arg(count->isRunning()).arg(data->isRunning()));
        QFile log(home.path() + QStringLiteral("/bench.log"));
        if (log.open(QIODevice::ReadOnly))
            bench::say(QString::fromUtf8(log.readAll().right(3000)));
        return 1;
    }

    // The peer: mosquitto_sub takes the same flood; what it received is what the broker delivered, and
    // what the windows must show. It ends by itself once it has every message.
    const qint64 perTopic = qint64(rate / 100 / TOPICS) * seconds * 100;
    const qint64 base = QDateTime::currentMSecsSinceEpoch();
    Peer peer(broker.plainPort(), perTopic * TOPICS, seconds, base);
    spin(700);
    if (!peer.started) {
        bench::say(QStringLiteral("mosquitto_sub did not start"));
        return 1;
    }

    QElapsedTimer clock;
    QList<double> lateness;
    qint64 lastTick = 0;
    qint64 rssAtMinute = 0;
    qsizetype mostCountPoints = 0, mostDataPoints = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    bool flooding = true;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (flooding && lastTick)
            lateness << std::max(0.0, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    // Every 100 ms during the flood: the age of the newest value each side holds, and how many
    // messages the count window is short of the peer (its counts move at interval ends, 1 s).
    QList<double> dataAge, peerAge, countShortMs;
    qint64 dataLast = -1, countEqual = -1;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, &sample, [&] {
        const qint64 now = sinceBase(base);
        const qint64 peerCount = peer.received, peerData = peer.dataReceived;
        if (flooding) {
            if (peer.newestStamp >= 0)
                peerAge << double(now - peer.newestStamp);
            if (!data->points().isEmpty())
                dataAge << now - data->points().newestValue();
            countShortMs << std::max(0.0, double(peerCount - count->messagesCounted()) * 1000.0 / rate);
        }
        if (data->valuesReceived() == peerData && dataLast < 0 && peer.done)
            dataLast = now;
        if (count->messagesCounted() == peerCount && countEqual < 0 && peer.done)
            countEqual = now;
    });
    QTimer points;
    QObject::connect(&points, &QTimer::timeout, &points, [&] {
        for (int k = 0; count->points(k); ++k)
            mostCountPoints = std::max(mostCountPoints, count->points(k)->size());
        if (count->chart())
            for (int k = 0; k < count->chart()->lineCount(); ++k)
                mostCountPoints = std::max<qsizetype>(mostCountPoints, count->chart()->line(k)->count());
        mostDataPoints = std::max(mostDataPoints, data->points().size());
        if (!rssAtMinute && clock.elapsed() >= 60000)
            rssAtMinute = bench::residentBytes();
    });
    QProcess pub;
    const qint64 rssBefore = bench::residentBytes();
    const double guiCpuBefore = threadCpuMs();
    clock.start();
    pub.start(QCoreApplication::applicationFilePath(),
              {"--publish", QString::number(broker.plainPort()), QString::number(seconds), QString::number(rate),
               QString::number(base)});
    tick.start(10);
    sample.start(100);
    points.start(500);
    {
        QEventLoop loop;
        QObject::connect(&pub, &QProcess::finished, &loop, &QEventLoop::quit);
        if (pub.state() != QProcess::NotRunning)
            loop.exec();
    }
    flooding = false;
    const qint64 floodEnd = sinceBase(base);
    const double floodSeconds = clock.elapsed() / 1000.0;
    const double guiBusy = (threadCpuMs() - guiCpuBefore) / clock.elapsed();
    const qint64 rssAtEnd = bench::residentBytes();
    qint64 published = 0;
    for (const QByteArray& n : pub.readAllStandardOutput().split('\n'))
        published += n.toLongLong();
    // The rest of the flood: until the peer has every message and both windows show what it received,
    // or nothing has moved for 5 s (a lost message), at most 90 s.
    QElapsedTimer catchUp;
    catchUp.start();
    qint64 seen = -1, lastGrowth = 0;
    while (!(peer.done && dataLast >= 0 && countEqual >= 0) && catchUp.elapsed() - lastGrowth < 5000 &&
           catchUp.elapsed() < 90000) {
        spin(100);
        const qint64 now = peer.received + count->messagesCounted() + data->valuesReceived();
        if (now != seen) {
            seen = now;
            lastGrowth = catchUp.elapsed();
        }
    }
    sample.stop();
    const qint64 peerReceived = peer.received, peerData = peer.dataReceived, peerLast = peer.lastArrival;
    auto secondsAfter = [](qint64 at, qint64 from) {
        return at < 0 ? QStringLiteral("never") : QStringLiteral("%1 s").arg((at - from) / 1000.0, 0, 'f', 1);
    };

    const Spread late = spreadOf(lateness);
    bench::say(QStringLiteral("flood: %1 messages fed to mosquitto_pub over %2 topics in %3 s (%4 per s); "
                              "mosquitto_sub received %5")
                   .arg(published)
                   .arg(TOPICS)
                   .arg(floodSeconds, 0, 'f', 1)
                   .arg(double(published) / floodSeconds, 0, 'f', 0)
                   .arg(peerReceived));
    bench::say(QStringLiteral("after the flood: mosquitto_sub had its last message %1 after the publishers ended "
                              "(the broker's backlog); then the data chart window had every value %2 and the "
                              "message count window every count %3 after mosquitto_sub's last message "
                              "(counts move at interval ends, 1 s)")
                   .arg(secondsAfter(peerLast, floodEnd), secondsAfter(dataLast, peerLast),
                        secondsAfter(countEqual, peerLast)));
    bench::say(QStringLiteral("during the flood, age of the newest value: mosquitto_sub %1; data chart window %2")
                   .arg(spreadText(spreadOf(peerAge)), spreadText(spreadOf(dataAge))));
    bench::say(QStringLiteral("during the flood, message count window behind mosquitto_sub by %1 of flood")
                   .arg(spreadText(spreadOf(countShortMs))));
    bench::say(
        QStringLiteral(
            "message count window: counted %1 of the %2 mosquitto_sub received (%3), %4 lines, most points per line %5 "
            "(window 60)")
            .arg(count->messagesCounted())
            .arg(peerReceived)
            .arg(count->messagesCounted() == peerReceived ? "exact" : "NOT EXACT")
            .arg(count->chart() ? count->chart()->lineCount() : 0)
            .arg(mostCountPoints));
    bench::say(
        QStringLiteral(
            "data chart window: received %1 of the %2 values of %3 mosquitto_sub received (%4), %5 dropped as same "
            "millisecond, most points kept %6 (window 60,000 ms)")
            .arg(data->valuesReceived())
            .arg(peerData)
            .arg(topicOf(0))
            .arg(data->valuesReceived() == peerData ? "exact" : "NOT EXACT")
            .arg(data->valuesDropped())
            .arg(mostDataPoints));
    bench::say(QStringLiteral("10 ms GUI timer lateness: worst %1 ms, 99th percentile %2 ms (%3 ticks); GUI thread "
                              "busy %4 % of the flood")
                   .arg(late.worst, 0, 'f', 1)
                   .arg(late.p99, 0, 'f', 1)
                   .arg(lateness.size())
                   .arg(guiBusy * 100, 0, 'f', 0));
    bench::say(QStringLiteral("resident memory: %1 MB before, %2 MB after the first minute, %3 MB at the end "
                              "(growth after the first minute %4 MB)")
                   .arg(rssBefore / 1048576.0, 0, 'f', 1)
                   .arg(rssAtMinute / 1048576.0, 0, 'f', 1)
                   .arg(rssAtEnd / 1048576.0, 0, 'f', 1)
                   .arg(rssAtMinute ? (rssAtEnd - rssAtMinute) / 1048576.0 : 0.0, 0, 'f', 1));
    if (qEnvironmentVariableIsSet("BENCH_LOG")) {
        QFile log(home.path() + QStringLiteral("/bench.log"));
        if (log.open(QIODevice::ReadOnly))
            bench::say(QString::fromUtf8(log.readAll()));
    }
    count->close();
    data->close();
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(2000));
    return 0;
}
