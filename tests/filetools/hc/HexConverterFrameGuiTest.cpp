/*
 * Drives a real converter window from typed input to shown result, covering both directions,
 * refused input, window placement and the clipboard. Each test gets its own frame in frame_, and
 * the widgets are looked up by name at every use, so the helpers still work after a test replaces
 * the frame. convert() performs the input steps; afterwards a test reads outputText() for the
 * characters themselves or the output field for what is displayed. Messages are read through
 * OpenBoxes and closed between conversions, because one left open could satisfy a later check.
 */
#include "filetools/HC.h"
#include "filetools/hc/HexConverterFrame.h"
#include "filetools/objects/HexConverterCommands.h"
#include "preferences/GuiPreferences.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using namespace tolvex::test;

// The converter as a user drives it: text typed into the input, a type chosen, Convert clicked.
class HexConverterFrameGuiTest : public QObject {
    Q_OBJECT

    QPointer<HexConverterFrame> frame_;

    QLineEdit* input() const { return namedChild<QLineEdit>(frame_, "jframe.inputvalue"); }
    QComboBox* selector() const { return namedChild<QComboBox>(frame_, "jframe.conversiontype"); }
    QPlainTextEdit* output() const { return namedChild<QPlainTextEdit>(frame_, "jframe.output"); }

    void convert(const QString& input, int type) {
        this->input()->clear();
        this->input()->setFocus();
        this->input()->setText(input);
        selector()->setCurrentIndex(type);
        namedChild<QPushButton>(frame_, HexConverterCommands::Convert)->click();
    }

private slots:
    void init() { frame_ = new HexConverterFrame(); }
    void cleanup() {
        OpenBoxes::closeAll();
        delete frame_.data();
    }

    // A stored place above or left of the screen opens the window with its top inside the available area.
    void opensInsideTheAvailableArea_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addRow("default place") << QPoint(-1, -1);
        QTest::addRow("above the screen") << QPoint(100, -400);
        QTest::addRow("left of the screen") << QPoint(-3000, 50);
    }
    void opensInsideTheAvailableArea() {
        QFETCH(QPoint, stored);
        // The frame from init() goes first, so the new one is constructed after the preferences
        // below are set.
        delete frame_.data();
        GuiPreferences prefs(QLatin1String(HC::CLASS_NAME));
        // An x of -1 marks the row without a stored place: it clears the preferences instead of
        // storing a location.
        if (stored.x() == -1)
            prefs.removePreferences();
        else
            prefs.setMainWindowLocation(stored.x(), stored.y());
        // No show() follows, so the wait below relies on the constructor putting the window on the
        // screen.
        frame_ = new HexConverterFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        const QRect area = frame_->screen()->availableGeometry();
        const QRect frame = frame_->frameGeometry();
        QVERIFY2(
            frame.top() >= area.top() && frame.left() >= area.left(),
            qPrintable(QString("%1,%2 in %3,%4").arg(frame.left()).arg(frame.top()).arg(area.left()).arg(area.top())));
        QVERIFY(area.contains(frame.topLeft()));
    }

    void convertsBothWays() {
        QCOMPARE(selector()->currentIndex(), int(HexConverterFrame::HexToCharacter));
        // Characters become their UTF-8 bytes: space is 20, A 41, B 42 and the accented e the two
        // bytes C3 A9. The leading space counts as input.
        convert(QStringLiteral(" AB\u00E9"), HexConverterFrame::CharacterToHex);
        QCOMPARE(frame_->outputText(), QString("204142C3A9"));
        // Mixing a colon and a space is refused, and the refusal also removes the 204142C3A9 left
        // by the conversion before.
        convert("41:42 43", HexConverterFrame::HexToCharacter);
        QTRY_VERIFY(OpenBoxes::texts().join("\n").contains("even number of digits"));
        QVERIFY(frame_->outputText().isEmpty());
        OpenBoxes::closeAll();
        convert("41 0A 42 09 01", HexConverterFrame::HexToCharacter);
        QCOMPARE(frame_->outputText(), QString("A\nB\t\x01"));
        // The line feed is a line of the field, the control character a visible picture.
        QCOMPARE(output()->toPlainText(), QString("A\nB\t\u2401"));
        // Bytes that draw nothing show their codes; what is copied is the bytes' own characters.
        convert("41 80 9F", HexConverterFrame::HexToCharacter);
        QCOMPARE(frame_->outputText(), QString("A\u0080\u009F"));
        QCOMPARE(output()->toPlainText(), QString("A\u27E880\u27E9\u27E89F\u27E9"));
    }

    void refusedInputsEmptyTheOutput_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        // Signs and a 0x prefix are forms that strtol accepts in base 16, so these rows fail if
        // digits are handed to such a parser unchecked.
        QTest::addRow("minus") << "-1"
                               << "Invalid hexadecimal digit";
        QTest::addRow("plus") << "+f"
                              << "Invalid hexadecimal digit";
        QTest::addRow("prefix") << "0x1f"
                                << "Invalid hexadecimal digit";
        QTest::addRow("odd") << "abc"
                             << "even number of digits";
        QTest::addRow("blank") << "   "
                               << "Input Value is empty.";
        // The digits 4142 alone convert to AB, so it is the leading tab, a fifth character, that
        // causes the refusal.
        QTest::addRow("tab, no separator") << "\t4142"
                                           << "even number of digits";
    }
    void refusedInputsEmptyTheOutput() {
        QFETCH(QString, input);
        QFETCH(QString, message);
        // A successful conversion fills the output first; otherwise the empty output checked at
        // the end would prove nothing.
        convert("4142", HexConverterFrame::HexToCharacter);
        QCOMPARE(frame_->outputText(), QString("AB"));
        OpenBoxes::closeAll();
        convert(input, HexConverterFrame::HexToCharacter);
        QTRY_VERIFY(OpenBoxes::texts().join("\n").contains(message));
        QVERIFY(frame_->outputText().isEmpty());
        QVERIFY(output()->toPlainText().isEmpty());
    }

    void copyAndPasteThroughTheEditMenu() {
        convert("hi", HexConverterFrame::CharacterToHex);
        namedChild<QAction>(frame_, HexConverterCommands::CopyFromOutputValue)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("6869"));
        // The clipboard gets a value that differs from both the input "hi" and the copied 6869, so
        // the paste can only have come from here.
        QApplication::clipboard()->setText("7A7A");
        namedChild<QAction>(frame_, HexConverterCommands::PasteToInputValue)->trigger();
        QCOMPARE(input()->text(), QString("7A7A"));
    }
};

TOLVEX_TEST_MAIN_GUI(HexConverterFrameGuiTest)
#include "HexConverterFrameGuiTest.moc"
