/*
 * Checks that moving average records sort by topic name and that the constructor's numbers reach
 * the matching getters. Both tests work on values built on the spot and share no state.
 */
#include "support/TestMain.h"

#include "objects/MovingAverageObject.h"

#include <algorithm>

class MovingAverageObjectTest : public QObject {
    Q_OBJECT

private slots:
    void sortsByTopicCaseSensitive() {
        QList<MovingAverageObject> list{MovingAverageObject("b/1"), MovingAverageObject("a/2"),
                                        MovingAverageObject("B/3")};
        // The order is by character code: 'B' is 0x42 and 'a' is 0x61, so "B/3" comes before
        // "a/2". Ignoring case would put it last.
        std::sort(list.begin(), list.end());
        QStringList topics;
        for (const auto& m : list)
            topics << m.getTopicName();
        QCOMPARE(topics, QStringList({"B/3", "a/2", "b/1"}));
    }

    void windowsInArgumentOrder() {
        const MovingAverageObject zero("t");
        // Seven different numbers make a swap of two constructor arguments show up in the getters.
        const MovingAverageObject all("t", 1, 5, 10, 15, 30, 45, 60);
        const QList<int> zeros{zero.getOneMinute(),      zero.getFiveMinutes(),   zero.getTenMinutes(),
                               zero.getFifteenMinutes(), zero.getThirtyMinutes(), zero.getFortyFiveMinutes(),
                               zero.getSixtyMinutes()};
        const QList<int> given{all.getOneMinute(),      all.getFiveMinutes(),   all.getTenMinutes(),
                               all.getFifteenMinutes(), all.getThirtyMinutes(), all.getFortyFiveMinutes(),
                               all.getSixtyMinutes()};
        // Windows left out of the constructor call must read as 0, here seven times.
        QCOMPARE(zeros, QList<int>(7, 0));
        QCOMPARE(given, QList<int>({1, 5, 10, 15, 30, 45, 60}));
    }
};

TOLVEX_TEST_MAIN_CORE(MovingAverageObjectTest)
#include "MovingAverageObjectTest.moc"
