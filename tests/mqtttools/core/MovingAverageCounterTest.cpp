/*
 * Checks how messages are counted per topic over the last 1, 5, 10, 15, 30, 45 and 60 minutes,
 * with a clock that the tests move by hand. The tests set FakeClock::minute, call count() and read
 * the totals through snapshot(), which sumsOf() turns into seven numbers from the shortest window
 * to the longest. A window includes the minute in which it is read, so the edges are tested one
 * minute apart. The last test counts from several threads while the clock moves.
 */
#include "mqtttools/core/MovingAverageCounter.h"
#include "support/TestMain.h"

#include <atomic>
#include <thread>

namespace {
// An epoch minute that starts an hour (divisible by 60), some time in 2025.
constexpr qint64 HOUR_START = 29'000'040;

// The lambda from clock() keeps a pointer to this object, so a FakeClock must outlive its counter;
// the tests declare it first. The minute is atomic because sender threads read it while another
// one advances it.
struct FakeClock {
    std::atomic<qint64> minute{HOUR_START};
    MovingAverageCounter::Clock clock() {
        // Milliseconds in the middle of the minute, so that rounding at a minute's edge cannot
        // decide a result.
        return [this] { return minute.load() * 60000 + 30000; };
    }
};

QList<int> sumsOf(const MovingAverageObject& o) {
    return {o.getOneMinute(),     o.getFiveMinutes(),      o.getTenMinutes(),  o.getFifteenMinutes(),
            o.getThirtyMinutes(), o.getFortyFiveMinutes(), o.getSixtyMinutes()};
}
} // namespace

class MovingAverageCounterTest : public QObject {
    Q_OBJECT

private slots:
    // 3 messages in minute 10 and 2 in minute 12, read at later minutes.
    void workedExample_data() {
        QTest::addColumn<int>("readAt");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("minute 12") << 12 << QList<int>{2, 5, 5, 5, 5, 5, 5};
        QTest::newRow("minute 16") << 16 << QList<int>{0, 2, 5, 5, 5, 5, 5};
        QTest::newRow("minute 17") << 17 << QList<int>{0, 0, 5, 5, 5, 5, 5};
        // The hour read at minute 69 covers minutes 10 to 69 and still holds all 5 messages; at
        // minute 70 it starts at 11 and holds only the 2 of minute 12.
        QTest::newRow("minute 69, the burst still in the hour") << 69 << QList<int>{0, 0, 0, 0, 0, 0, 5};
        QTest::newRow("minute 70, the burst out of the hour") << 70 << QList<int>{0, 0, 0, 0, 0, 0, 2};
        QTest::newRow("more than an hour later") << 200 << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }
    void workedExample() {
        QFETCH(int, readAt);
        QFETCH(QList<int>, expected);
        FakeClock clock;
        MovingAverageCounter counter(clock.clock());
        clock.minute = HOUR_START + 10;
        for (int i = 0; i < 3; ++i)
            counter.count("t");
        clock.minute = HOUR_START + 12;
        counter.count("t");
        counter.count("t");
        clock.minute = HOUR_START + readAt;
        const auto rows = counter.snapshot();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(sumsOf(rows.at(0)), expected);
    }

    // At minute 2 the 5-minute window takes minutes 2, 1, 0, 59 and 58 of the hour before.
    void windowWrapsAtTheHour() {
        FakeClock clock;
        MovingAverageCounter counter(clock.clock());
        // Six messages, one a minute from 57 to 2: the 5-minute window leaves out minute 57 and
        // the 10-minute window holds all six.
        for (qint64 m = HOUR_START - 3; m <= HOUR_START + 2; ++m) {
            clock.minute = m;
            counter.count("w");
        }
        QCOMPARE(sumsOf(counter.snapshot().at(0)).mid(0, 3), (QList<int>{1, 5, 6}));
    }

    // A minute's bucket reused an hour later starts from zero: the old burst never counts twice.
    void reusedBucketStartsFromZero() {
        FakeClock clock;
        MovingAverageCounter counter(clock.clock());
        clock.minute = HOUR_START + 10;
        for (int i = 0; i < 100; ++i)
            counter.count("b");
        // Minutes 10 and 70 share the same minute of the hour.
        clock.minute = HOUR_START + 70;
        counter.count("b");
        QCOMPARE(sumsOf(counter.snapshot().at(0)), (QList<int>{1, 1, 1, 1, 1, 1, 1}));
    }

    void snapshotIsSortedAndKeepsQuietTopics() {
        FakeClock clock;
        MovingAverageCounter counter(clock.clock());
        for (const char* t : {"b", "a/2", "C", "a/10"})
            counter.count(QString::fromLatin1(t));
        clock.minute = HOUR_START + 500;
        QStringList names;
        for (const auto& o : counter.snapshot())
            names << o.getTopicName();
        // The order is by character code: capitals come before small letters, and "a/10" before
        // "a/2" because '1' is below '2'.
        QCOMPARE(names, (QStringList{"C", "a/10", "a/2", "b"}));
    }

    // 600 messages from three threads while one of them moves the clock over two minute boundaries.
    void noCountLostAcrossMinuteBoundaries() {
        FakeClock clock;
        MovingAverageCounter counter(clock.clock());
        std::atomic<int> ready{0};
        std::vector<std::thread> senders;
        for (int t = 0; t < 3; ++t)
            senders.emplace_back([&, t] {
                ++ready;
                // The threads wait for each other here so that their sending overlaps.
                while (ready < 3)
                    std::this_thread::yield();
                for (int i = 0; i < 200; ++i) {
                    if (t == 0 && (i == 66 || i == 133))
                        ++clock.minute;
                    counter.count("load");
                }
            });
        for (auto& s : senders)
            s.join();
        QCOMPARE(clock.minute.load(), HOUR_START + 2);
        const auto sums = sumsOf(counter.snapshot().at(0));
        QCOMPARE(sums.at(1), 600);
        QCOMPARE(sums.at(6), 600);
        // The first 133 messages of thread 0 precede the second clock step, so the last minute can
        // hold 467 at most. A sum of 600 would mean that the clock steps had no effect on the
        // counts.
        QVERIFY(sums.at(0) < 600);
    }
};

TOLVEX_TEST_MAIN_CORE(MovingAverageCounterTest)
#include "MovingAverageCounterTest.moc"
