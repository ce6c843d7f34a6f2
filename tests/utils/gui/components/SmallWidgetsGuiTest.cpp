/*
 * Drives four small GUI pieces with real Qt events: a toolbar button whose border follows the
 * mouse, a label that plays its frames once per trigger, a listener that focuses a widget when it
 * is shown, and a menu item carrying a format record. The tests build their own objects and share
 * no state. A slot ending in _data fills the table for the slot of the same name, which Qt Test
 * runs once per row. Button and menu commands are read back from a RecordingListener.
 */
#include "support/TestMain.h"

#include "support/RecordingListener.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/gui/components/FormatMenuItem.h"
#include "utils/gui/components/MyJButtonForToolbar.h"
#include "utils/gui/components/RequestFocusListener.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <thread>

using tolvex::test::RecordingListener;

class SmallWidgetsGuiTest : public QObject {
    Q_OBJECT

private slots:
    void toolbarButtonBorders() {
        RecordingListener l;
        MyJButtonForToolbar button("images/24/opentopic.png", "Open Topic", "OpenTopic", &l, false, QSize(28, 28));
        QCOMPARE(button.getBorder(), MyJButtonForToolbar::Border::Inactive);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(button.text(), QString());
        QCOMPARE(button.toolTip(), QString("Open Topic"));
        QCOMPARE(button.sizeHint(), QSize(28, 28));
        QCOMPARE(MyJButtonForToolbar::getAlignmentY(), 0.5);

        // The hover is sent as a hand-made event, so the result does not depend on where the real
        // pointer stands.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.getBorder(), MyJButtonForToolbar::Border::Raised); // hover shows also when disabled
        QVERIFY(!button.isEnabled());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.getBorder(), MyJButtonForToolbar::Border::Inactive);

        // Qt delivers no mouse presses to a disabled widget, so the button has to be enabled
        // before the click can lower the border and send its command.
        button.setEnabled(true);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.getBorder(), MyJButtonForToolbar::Border::Lowered);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(button.getBorder(), MyJButtonForToolbar::Border::Inactive);
        QCOMPARE(l.commands, QStringList{"OpenTopic"});
    }

    void animatedLabelPlaysOncePerTrigger_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<int>>("shown");
        // Frame 0 is the resting picture: eight frames show 1 to 7 and return to 0, while a pass
        // with a single frame reports 0 once.
        QTest::newRow("eight frames") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 0};
        QTest::newRow("one frame only repaints") << 1 << QList<int>{0};
    }

    void animatedLabelPlaysOncePerTrigger() {
        QFETCH(int, frames);
        QFETCH(QList<int>, shown);
        AnimatedLabel label("clock", frames);
        QCOMPARE(label.getCurrentFrame(), 0);
        QVERIFY(!label.getRunning());
        QList<int> seen;
        // With the test object as context, a signal emitted in another thread is queued to this
        // one, so seen is not changed from two threads.
        connect(&label, &AnimatedLabel::frameShown, this, [&](int i) { seen.append(i); });
        label.setRunning(true);
        label.setRunning(true); // during a pass: nothing more
        // Still running right after the call, even with one frame: the pass ends later, while the
        // wait below runs the event loop.
        QVERIFY(label.getRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!label.getRunning(), 2000);
        QCOMPARE(seen, shown);
        QCOMPARE(label.getCurrentFrame(), 0);

        seen.clear();
        std::thread worker([&] { label.setRunning(true); }); // any thread may trigger it
        worker.join();
        QTRY_COMPARE_WITH_TIMEOUT(seen, shown, 2000);
        QVERIFY(!label.getRunning());
    }

    void animatedLabelTiming() {
        AnimatedLabel label("clock", 8);
        QElapsedTimer clock;
        clock.start();
        label.setRunning(true);
        // The lower limit checked next is 7 * 30 - 5 = 205 ms, which leaves 5 ms for timers that
        // fire early.
        QTRY_VERIFY_WITH_TIMEOUT(!label.getRunning(), 2000);
        // seven pauses of 30 ms after frames 1 to 7
        QVERIFY2(clock.elapsed() >= 7 * AnimatedLabel::FRAME_MS - 5, qPrintable(QString::number(clock.elapsed())));
    }

    void focusOnShow_data() {
        QTest::addColumn<bool>("removeListener");
        QTest::addColumn<bool>("focusAgain");
        QTest::newRow("once") << true << false;
        QTest::newRow("every time") << false << true;
    }

    void focusOnShow() {
        QFETCH(bool, removeListener);
        QFETCH(bool, focusAgain);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        auto* target = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(target);
        // The QPointer turns null when the listener is deleted, so its removal can be observed
        // without touching a dead object.
        QPointer<RequestFocusListener> listener = RequestFocusListener::attach(target, removeListener);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(target->hasFocus());
        if (removeListener)
            QTRY_VERIFY(listener.isNull());

        // The focus moves away first, otherwise the second show would prove nothing. The result is
        // read without waiting, so a listener that stays must set the focus during show() itself.
        first->setFocus();
        target->hide();
        target->show();
        QCOMPARE(target->hasFocus(), focusAgain);
    }

    void formatMenuItemKinds_data() {
        QTest::addColumn<int>("kind"); // 0 CSV, 1 FIX, 2 fixed width
        QTest::addColumn<bool>("csv");
        QTest::addColumn<bool>("fix");
        QTest::addColumn<bool>("fixedWidth");
        QTest::newRow("csv") << 0 << true << false << false;
        QTest::newRow("fix") << 1 << false << true << false;
        QTest::newRow("fixed width") << 2 << false << false << true;
    }

    void formatMenuItemKinds() {
        QFETCH(int, kind);
        QFETCH(bool, csv);
        QFETCH(bool, fix);
        QFETCH(bool, fixedWidth);
        RecordingListener l;
        std::unique_ptr<FormatMenuItem> item;
        // The bool after the listener is the initial enabled state. For CSVFIXFormatObject one
        // more follows: true makes a CSV item, false a FIX item.
        if (kind == 2)
            item = std::make_unique<FormatMenuItem>(
                FixedWidthFormatObject(7, "Orders & Lines", 0x0A, "orders/#", false), &l, false);
        else
            item = std::make_unique<FormatMenuItem>(CSVFIXFormatObject(3, "Orders & Lines", 0x0A, 0x2C, "*", true), &l,
                                                    true, kind == 0);
        // Qt takes a single & in an action text as a mnemonic mark, so the item doubles it for
        // display; the command keeps the name as given.
        QCOMPARE(item->text(), QString("Orders && Lines"));
        QCOMPARE(item->isEnabled(), kind != 2);
        QCOMPARE(item->isCSVFormatObject(), csv);
        QCOMPARE(item->isFIXFormatObject(), fix);
        QCOMPARE(item->isFixedWidthFormatObject(), fixedWidth);
        QCOMPARE(item->getFixedWidthFormatObject() != nullptr, fixedWidth);
        QCOMPARE(item->getCSVFIXFormatObject() != nullptr, !fixedWidth);
        if (fixedWidth)
            QCOMPARE(item->getFixedWidthFormatObject()->getId(), 7);
        else
            QCOMPARE(item->getCSVFIXFormatObject()->getFieldDelimiter(), qint8(0x2C));
        // The fixed width item is still disabled here, and a disabled action does not fire when
        // triggered.
        item->setEnabled(true);
        item->trigger();
        QCOMPARE(l.commands, QStringList{"Orders & Lines"});
    }

    void formatRecordDefaults() {
        FixedWidthFormatObject fw;
        CSVFIXFormatObject cf;
        QCOMPARE(fw.getId(), -1);
        QCOMPARE(fw.getRecordSeparator(), qint8(0x0A));
        QCOMPARE(cf.getId(), -1);
        QCOMPARE(cf.getFieldDelimiter(), qint8(0x2C));
        QCOMPARE(cf.getRecordSeparator(), qint8(0x0A));
        QVERIFY(!cf.isRemoveFirstRow());
        // the full constructor takes the separator before the delimiter
        CSVFIXFormatObject full(2, "n", 0x3B, 0x01, "t", true);
        QCOMPARE(full.getRecordSeparator(), qint8(0x3B));
        QCOMPARE(full.getFieldDelimiter(), qint8(0x01));
        QCOMPARE(full.toString(), QString("n"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp and not in a
// header.
TOLVEX_TEST_MAIN_GUI(SmallWidgetsGuiTest)
#include "SmallWidgetsGuiTest.moc"
