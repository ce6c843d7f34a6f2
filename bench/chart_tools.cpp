// The two chart tools under a flood: 50,000 messages per second over 20 topics (QoS 0, from a publisher
// process of its own) for a minute and more, into the message count window (filter bench/#) and the
// data chart window (one of the 20 topics), both shown. mosquitto_sub receives the same flood as the
// peer. Prints what each window counted against what mosquitto_sub received, the lateness of a 10 ms GUI timer,
// the points kept per line and the resident memory at the end of the first minute and at the end.
// Usage: bench_chart_tools [seconds, default 75] [messages per second, default 50000]
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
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

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int TOPICS = 20;
const QString PROFILE = QStringLiteral("bench broker");

QString topicOf(int t) {
    return QStringLiteral("bench/t%1").arg(t, 2, 10, QChar('0'));
}

// The publisher process: one mosquitto_pub -l per topic, each fed its share of the rate every 10 ms.
// Prints the number of messages published per topic.
int publisher(quint16 port, int seconds, int rate) {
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
    QByteArray lines;
    for (int i = 0; i < perSlice; ++i)
        lines += "21.5\n";
    const auto start = std::chrono::steady_clock::now();
    for (int slice = 0; slice < seconds * 100; ++slice) {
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

void spin(int ms) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && QByteArray(argv[1]) == "--publish") {
        QCoreApplication app(argc, argv);
        return publisher(quint16(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]));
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
    count->startButton()->click();
    if (!pick(count->selectionDialog()))
        return 1;
    count->selectionDialog()->maskBox()->setEditText(QStringLiteral("bench/#"));
    count->selectionDialog()->refreshRateField()->setText(QStringLiteral("1"));
    count->selectionDialog()->getGoButton()->click();

    auto* data = new VisualizeMessageDataFrame(1);
    data->startButton()->click();
    if (!pick(data->selectionDialog()))
        return 1;
    data->selectionDialog()->topicBox()->setEditText(topicOf(0));
    data->selectionDialog()->dataTypeBox()->setCurrentIndex(TopicDataToMonitorDialog::RAW);
    data->selectionDialog()->getGoButton()->click();
    spin(2000); // both subscribed, the count-down over
    if (!count->isRunning() || !data->isRunning()) {
        bench::say(
            QStringLiteral("a window did not start: count %1, data %2").arg(count->isRunning()).arg(data->isRunning()));
        QFile log(home.path() + QStringLiteral("/bench.log"));
        if (log.open(QIODevice::ReadOnly))
            bench::say(QString::fromUtf8(log.readAll().right(3000)));
        return 1;
    }

    // The peer: mosquitto_sub takes the same flood, with topics, into a file; what it received is what the
    // broker delivered, and what the windows must show.
    const QString peerFile = home.path() + QStringLiteral("/peer.txt");
    QProcess peer;
    peer.setStandardOutputFile(peerFile);
    peer.start(QStringLiteral("mosquitto_sub"), {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t",
                                                 "bench/#", "-q", "0", "-v", "-W", QString::number(seconds + 120)});
    spin(700);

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
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, &sample, [&] {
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
    clock.start();
    pub.start(QCoreApplication::applicationFilePath(),
              {"--publish", QString::number(broker.plainPort()), QString::number(seconds), QString::number(rate)});
    tick.start(10);
    sample.start(500);
    while (pub.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    flooding = false;
    const double floodSeconds = clock.elapsed() / 1000.0;
    const qint64 rssAtEnd = bench::residentBytes();
    qint64 published = 0;
    const QList<QByteArray> perTopic = pub.readAllStandardOutput().split('\n');
    for (const QByteArray& n : perTopic)
        published += n.toLongLong();
    // What is still on its way is waited for (the last interval ends a second later), while it grows.
    QElapsedTimer catchUp;
    catchUp.start();
    qint64 seen = -1;
    qint64 lastGrowth = 0;
    while (catchUp.elapsed() - lastGrowth < 3000 && catchUp.elapsed() < 60000) {
        spin(100);
        const qint64 now = count->messagesCounted() + data->valuesReceived();
        if (now != seen) {
            seen = now;
            lastGrowth = catchUp.elapsed();
        }
    }
    const double catchUpSeconds = lastGrowth / 1000.0;

    spin(1000);
    peer.terminate();
    peer.waitForFinished(10000);
    qint64 peerReceived = 0;
    qint64 peerData = 0;
    QFile received(peerFile);
    const QByteArray dataTopic = topicOf(0).toUtf8() + ' ';
    if (received.open(QIODevice::ReadOnly)) {
        while (!received.atEnd()) {
            const QByteArray line = received.readLine();
            peerReceived += line.endsWith('\n');
            peerData += line.startsWith(dataTopic);
        }
    }
    received.remove();

    std::sort(lateness.begin(), lateness.end());
    const double worst = lateness.isEmpty() ? 0 : lateness.last();
    const double p99 = lateness.isEmpty() ? 0 : lateness.at(qsizetype(double(lateness.size() - 1) * 0.99));
    bench::say(QStringLiteral("flood: %1 messages fed to mosquitto_pub over %2 topics in %3 s (%4 per s); "
                              "mosquitto_sub received %5")
                   .arg(published)
                   .arg(TOPICS)
                   .arg(floodSeconds, 0, 'f', 1)
                   .arg(double(published) / floodSeconds, 0, 'f', 0)
                   .arg(peerReceived));
    bench::say(
        QStringLiteral("after the flood: the windows had the last message within %1 s").arg(catchUpSeconds, 0, 'f', 1));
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
    bench::say(QStringLiteral("10 ms GUI timer lateness: worst %1 ms, 99th percentile %2 ms (%3 ticks)")
                   .arg(worst, 0, 'f', 1)
                   .arg(p99, 0, 'f', 1)
                   .arg(lateness.size()));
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
