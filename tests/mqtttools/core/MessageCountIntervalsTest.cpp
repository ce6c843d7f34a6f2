/*
 * Drives the per-topic message counter interval by interval: count adds messages, and takeInterval
 * hands over what came in since the previous call and starts again from zero. The cases check
 * which topics get a chart line, in what order, and how topics beyond the 30 lines are reported. A
 * line keeps its place once given, so an index into chartedTopics also fits the charted counts of
 * later intervals. One case counts and takes intervals on two threads at once, and the last covers
 * the conversion of refresh seconds to milliseconds.
 */
#include "mqtttools/core/MessageCountIntervals.h"
#include "mqtttools/core/RefreshInterval.h"
#include "support/TestMain.h"

#include <atomic>
#include <thread>

namespace {
void send(MessageCountIntervals& c, const QString& topic, int n) {
    for (int i = 0; i < n; ++i)
        c.count(topic);
}
// Two digits make name order equal number order. Without the padding "s/10" would sort before
// "s/2", and the checks on first and last lines would not hold.
QString topicNo(int i) {
    return QStringLiteral("s/%1").arg(i, 2, 10, QLatin1Char('0'));
}
} // namespace

class MessageCountIntervalsTest : public QObject {
    Q_OBJECT

private slots:
    void countsPerInterval() {
        MessageCountIntervals c;
        // An empty interval does not use up the start of the chart: chartStarted is still reported
        // with the first counted topics below.
        QVERIFY(!c.takeInterval().chartStarted); // nothing yet: no chart
        send(c, "sensors/b", 3);
        send(c, "sensors/a", 5);
        send(c, "sensors/c", 1);
        auto first = c.takeInterval();
        QVERIFY(first.chartStarted);
        // Lines of one interval go by name, not by arrival: "sensors/b" was counted first but
        // comes second.
        QCOMPARE(c.chartedTopics(), (QStringList{"sensors/a", "sensors/b", "sensors/c"}));
        QCOMPARE(first.charted, (QList<qint64>{5, 3, 1}));
        QCOMPARE(first.unchartedTopics, 0);
        QVERIFY(!first.reportUncharted);
        send(c, "sensors/c", 2);
        auto second = c.takeInterval();
        QVERIFY(!second.chartStarted);
        QCOMPARE(second.charted, (QList<qint64>{0, 0, 2})); // quiet topics give 0, not a gap
        // The full list keeps topics that were quiet in this interval, so it still has three
        // entries although only one topic was counted.
        QCOMPARE(second.all.size(), 3);
        QCOMPARE(second.all.at(2), (QPair<QString, qint64>("sensors/c", 2)));
    }

    // Topics that appear later get lines after the existing ones, in name order within their interval.
    void laterTopicsGetLinesAsTheyAppear() {
        MessageCountIntervals c;
        send(c, "m/b", 1);
        QCOMPARE(c.takeInterval().newlyCharted, 1);
        send(c, "m/c", 2);
        send(c, "m/a", 3);
        auto second = c.takeInterval();
        QVERIFY(!second.chartStarted);
        QCOMPARE(second.newlyCharted, 2);
        QCOMPARE(c.chartedTopics(), (QStringList{"m/b", "m/a", "m/c"}));
        // Same order as the lines: "m/b" was quiet, "m/a" got 3 and "m/c" got 2.
        QCOMPARE(second.charted, (QList<qint64>{0, 3, 2}));
        QCOMPARE(c.takeInterval().newlyCharted, 0);
        // 20 topics, one per interval (one run drew 19 of 20): every one gets its line.
        MessageCountIntervals one;
        for (int i = 1; i <= 20; ++i) {
            send(one, topicNo(i), 1);
            QCOMPARE(one.takeInterval().newlyCharted, 1);
        }
        QCOMPARE(one.chartedTopics().size(), 20);
        QCOMPARE(one.chartedTopics().last(), topicNo(20));
    }

    // 35 topics: 30 lines and one report; a later topic that sorts first changes no line.
    void capAndStableLines() {
        MessageCountIntervals c;
        // Each topic is counted as often as its number says, so a count tells which topic it
        // belongs to: 30 on the last line means "s/30".
        for (int i = 1; i <= 35; ++i)
            send(c, topicNo(i), i);
        auto first = c.takeInterval();
        QCOMPARE(first.charted.size(), 30);
        QCOMPARE(first.charted.first(), 1);
        QCOMPARE(first.charted.last(), 30);
        QCOMPARE(first.unchartedTopics, 5);
        QVERIFY(first.reportUncharted);
        QCOMPARE(first.all.size(), 35);
        QCOMPARE(first.all.last().second, 35);

        send(c, "a/first", 9);
        send(c, topicNo(1), 4);
        auto second = c.takeInterval();
        QCOMPARE(c.chartedTopics().first(), topicNo(1));
        QCOMPARE(second.newlyCharted, 0);
        QCOMPARE(second.charted.first(), 4);
        // The 5 topics left over before, plus "a/first", which finds no free line.
        QCOMPARE(second.unchartedTopics, 6);
        // The report is not repeated, although the number of topics without a line has grown.
        QVERIFY(!second.reportUncharted);
        QCOMPARE(second.all.first(), (QPair<QString, qint64>("a/first", 9)));
    }

    // The bound holds when lines are added over several intervals.
    void boundHoldsAcrossIntervals() {
        MessageCountIntervals c;
        for (int i = 1; i <= 25; ++i)
            send(c, topicNo(i), 1);
        QCOMPARE(c.takeInterval().newlyCharted, 25);
        for (int i = 26; i <= 40; ++i)
            send(c, topicNo(i), 1);
        auto second = c.takeInterval();
        // 25 lines are taken, so 5 of the 15 new topics, "s/26" to "s/30", get the rest and 10 go
        // without. The bound is passed here for the first time, hence the report.
        QCOMPARE(second.newlyCharted, 5);
        QCOMPARE(c.chartedTopics().last(), topicNo(30));
        QCOMPARE(second.unchartedTopics, 10);
        QVERIFY(second.reportUncharted);
    }

    void noCountLostWhileIntervalsEnd() {
        MessageCountIntervals c;
        std::atomic<bool> done{false};
        std::thread sender([&] {
            send(c, "t", 100000);
            done = true;
        });
        qint64 total = 0;
        int intervals = 0;
        auto take = [&] {
            const auto i = c.takeInterval();
            // The list is empty until the first message has been counted. After that its only
            // entry is "t", so the first entry is the whole interval.
            total += i.all.isEmpty() ? 0 : i.all.first().second;
            ++intervals;
        };
        while (!done)
            take();
        sender.join();
        // Messages counted after the loop's last take are still waiting; only a take after the
        // join is sure to collect them.
        take();
        QCOMPARE(total, 100000);
        // The final take alone makes 1, so a higher number shows that at least one interval was
        // taken before the sender reported its end.
        QVERIFY(intervals > 1);
    }

    void refreshInterval() {
        QCOMPARE(RefreshInterval::ms(0), 1000);
        // Zero and negative settings are raised to one second.
        QCOMPARE(RefreshInterval::ms(-5), 1000);
        QCOMPARE(RefreshInterval::ms(5), 5000);
        // The product does not fit in 32 bits, so it must be formed in 64.
        QCOMPARE(RefreshInterval::ms(2'000'000'000), 2'000'000'000'000LL);
    }
};

TOLVEX_TEST_MAIN_CORE(MessageCountIntervalsTest)
#include "MessageCountIntervalsTest.moc"
