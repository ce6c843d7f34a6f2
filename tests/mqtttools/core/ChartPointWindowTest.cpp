#include "support/TestMain.h"

#include "mqtttools/core/ChartPointWindow.h"

#include <QTest>

#include <cmath>

// The points a chart line keeps and what it hands the chart to draw.
class ChartPointWindowTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyTheWindowInOrderAndOnePointPerMillisecond() {
        ChartPointWindow w(1000);
        QVERIFY(w.append(10'000, 1));
        QVERIFY(!w.append(10'000, 2)); // the same millisecond
        QVERIFY(!w.append(9'999, 3));  // older than the newest
        QVERIFY(w.append(10'500, 4));
        QVERIFY(w.append(11'000, 5)); // 10,000 is still exactly one window back
        QCOMPARE(w.size(), 3);
        QVERIFY(w.append(11'001, 6));
        QCOMPARE(w.points(), (QList<QPointF>{{10'500, 4}, {11'000, 5}, {11'001, 6}}));
        QCOMPARE(w.newest(), 11'001);
        // Epoch milliseconds of today stay exact.
        ChartPointWindow today(60'000);
        const qint64 now = 1'798'000'000'123;
        QVERIFY(today.append(now, 1));
        QVERIFY(today.append(now + 1, 2));
        QCOMPARE(qint64(today.points().last().x()), now + 1);
    }

    void aMostNumberOfPointsDropsTheOldest() {
        ChartPointWindow w(3'600'000, 60);
        for (int i = 0; i < 100; ++i)
            QVERIFY(w.append(i * 1000, i));
        QCOMPARE(w.size(), 60);
        QCOMPARE(w.points().first(), QPointF(40'000, 40));
    }

    void shownKeepsTheExtremesOfEachColumn() {
        ChartPointWindow w(60'000);
        for (int i = 0; i < 60'000; ++i)
            QVERIFY(w.append(i, std::sin(i / 100.0) + (i == 30'123 ? 50 : 0) - (i == 777 ? 50 : 0)));
        const QList<QPointF> shown = w.shown(500);
        QVERIFY(shown.size() <= 2 * 500 + 2);
        QCOMPARE(shown.first(), QPointF(0, 0));
        QCOMPARE(shown.last().x(), 59'999.0);
        bool high = false, low = false;
        for (int i = 1; i < shown.size(); ++i) {
            QVERIFY(shown[i].x() > shown[i - 1].x());
            high = high || shown[i].x() == 30'123;
            low = low || shown[i].x() == 777;
        }
        QVERIFY(high && low); // a spike is never hidden by the thinning
        // Few points are handed over as they are.
        ChartPointWindow few(60'000);
        few.append(1, 1);
        few.append(2, 2);
        QCOMPARE(few.shown(500), few.points());
    }

    // A zoomed chart: the points of the range and one on either side, thinned over the range alone.
    void shownOverATimeRange() {
        ChartPointWindow w(60'000);
        for (int i = 0; i < 60'000; ++i)
            w.append(i, i % 100);
        const QList<QPointF> part = w.shown(600, 10'000, 10'999);
        QCOMPARE(part.size(), 1002); // not thinned: the range fits the columns
        QCOMPARE(part.first().x(), 9'999.0);
        QCOMPARE(part.last().x(), 11'000.0);
        QVERIFY(w.shown(100, 10'000, 19'999).size() <= 2 * 100 + 2);
        QCOMPARE(w.shown(100, 20'000.5, 20'000.7), (QList<QPointF>{{20'000, 0}, {20'001, 1}}));
        QCOMPARE(w.shown(100, -500, -1), (QList<QPointF>{{0, 0}}));
        QCOMPARE(w.shown(100, 70'000, 80'000), (QList<QPointF>{{59'999, 99}}));
        QVERIFY(ChartPointWindow(1000).shown(100, 0, 10).isEmpty());
    }
};

TOLVEX_TEST_MAIN_CORE(ChartPointWindowTest)
#include "ChartPointWindowTest.moc"
