/*
 * Checks where a window's top left corner goes when the wanted place may be off every screen.
 * Screens are passed in as plain rectangles, so the table can describe any arrangement without
 * real displays. All its rows use a window of 650 x 780.
 */
#include "support/TestMain.h"

#include "utils/gui/handlers/ScreenPlacement.h"

#include <QTest>

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placesOnAVisibleScreen_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("expected");
        const QRect one(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        QTest::newRow("inside stays") << QList<QRect>{one} << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("left of every screen") << QList<QRect>{one} << QPoint(-3000, 50) << QPoint(0, 50);
        // The window is pushed back until its right edge meets the screen's: 1920 - 650 = 1270.
        QTest::newRow("unplugged second screen") << QList<QRect>{one} << QPoint(2500, 300) << QPoint(1270, 300);
        QTest::newRow("above the top") << QList<QRect>{one} << QPoint(40, -500) << QPoint(40, 0);
        // The point itself is on the screen, but only 5 pixels would show, so y becomes 1080 - 780
        // = 300.
        QTest::newRow("title bar below the bottom") << QList<QRect>{one} << QPoint(40, 1075) << QPoint(40, 300);
        QTest::newRow("on the second screen") << QList<QRect>{one, right} << QPoint(2500, 300) << QPoint(2500, 300);
        // The second screen ends at 1920 + 1280 = 3200, which gives x = 3200 - 650 = 2550.
        QTest::newRow("nearest screen taken") << QList<QRect>{one, right} << QPoint(5000, 100) << QPoint(2550, 100);
        QTest::newRow("no screens: unchanged") << QList<QRect>{} << QPoint(-7, -7) << QPoint(-7, -7);
    }
    void placesOnAVisibleScreen() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenPlacement::visibleTopLeft(wanted, QSize(650, 780), screens), expected);
    }

    void aWindowLargerThanTheScreenKeepsItsTopLeftOnIt() {
        const QRect small(0, 0, 800, 600);
        // Aligning the far edges would give 800 - 1000 = -200 and 600 - 800 = -200; the top left
        // limit must win, so both become 0.
        QCOMPARE(ScreenPlacement::visibleTopLeft(QPoint(900, 700), QSize(1000, 800), {small}), QPoint(0, 0));
    }
};

TOLVEX_TEST_MAIN_CORE(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
