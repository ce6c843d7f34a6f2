/*
 * Drives MyJTextArea through key events and direct calls and compares its text, caret, status line
 * and undo history with expected values. Typing and pasting run in both insert and overtype mode,
 * and the status label is read back to see that it follows the caret and the modes. Other slots
 * check that loaded text keeps its line ends and special characters, that the font comes from the
 * system properties and that the caret changes shape with the character under it. The slots build
 * their own areas but share one label bundle, the clipboard and the system properties of the
 * process.
 */
#include "support/TestMain.h"

#include "utils/gui/components/FancyCaret.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/handlers/SystemProperties.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>

class MyJTextAreaGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels_ = LanguageBundle::load(LanguageBundle::MAIN);

    // Sends keys one by one so that the area's own key handling runs for each character. A line
    // break becomes the Return key, ASCII goes through QTest, and other characters are sent as a
    // hand-made event, since QTest maps characters to key codes just for the basic range.
    static void typeKeys(QWidget* w, const QString& keys) {
        for (QChar c : keys) {
            if (c == '\n') {
                QTest::keyClick(w, Qt::Key_Return);
            } else if (c.unicode() < 128) {
                QTest::keyClicks(w, QString(c));
            } else { // what a keyboard layout with that letter sends
                // The key code is 0 and the letter is carried in the text alone, so the area has
                // to take its input from the event's text.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(w, &press);
            }
        }
    }

private slots:
    // Equal selStart and selEnd mean a bare caret with nothing selected; the caret column is the
    // position expected after the last key.
    void typing_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<bool>("overtype");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("insert in the middle") << "abcd" << 2 << 2 << false << "XY"
                                              << "abXYcd" << 4;
        QTest::newRow("insert replaces a selection") << "abcd" << 1 << 3 << false << "X"
                                                     << "aXd" << 2;
        // Each typed character takes the place of one: at position 1 X replaces b, then Y replaces
        // c, which leaves d and puts the caret at 3.
        QTest::newRow("overtype replaces the next characters") << "abcd" << 1 << 1 << true << "XY"
                                                               << "aXYd" << 3;
        // Nothing follows the caret here, so there is nothing to replace and the text grows.
        QTest::newRow("overtype at the end appends") << "ab" << 2 << 2 << true << "cd"
                                                     << "abcd" << 4;
        // The selection b and c goes, and d stays: overtype must not remove a further character
        // once a selection has been replaced.
        QTest::newRow("overtype with a selection replaces it") << "abcd" << 1 << 3 << true << "X"
                                                               << "aXd" << 2;
        // The break counts as the next character, so the two lines are joined.
        QTest::newRow("overtype replaces a line break") << "ab\ncd" << 2 << 2 << true << "X"
                                                        << "abXcd" << 3;
        QTest::newRow("enter in overtype replaces one character") << "abc" << 1 << 1 << true << "\n"
                                                                  << "a\nc" << 2;
        QTest::newRow("enter in insert mode") << "abc" << 1 << 1 << false << "\n"
                                              << "a\nbc" << 2;
        // X and Y above arrive with key codes, this letter without one; it has to replace the
        // first character just the same and move the caret to 1.
        QTest::newRow("non-latin characters")
            << QString::fromUtf8("ωψ") << 0 << 0 << true << QString::fromUtf8("Ж") << QString::fromUtf8("Жψ") << 1;
    }

    void typing() {
        QFETCH(QString, initial);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(bool, overtype);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        MyJTextArea area(nullptr, labels_);
        // The text comes first, because the selection below is given in positions of that text.
        area.setText(initial);
        area.setOvertypeMode(overtype);
        area.select(selStart, selEnd);
        typeKeys(&area, typed);
        QCOMPARE(area.getText(), expected);
        QCOMPARE(area.getCaretPosition(), caret);
    }

    // A paste counts as one insertion however long it is. Five characters pasted at position 1 of
    // "abcd" remove b alone and give "a12345cd"; typing the same five in overtype mode would use
    // up b, c and d and give "a12345".
    void pasteFollowsTheOvertypeRule_data() {
        QTest::addColumn<bool>("overtype");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert") << false << "a12345bcd";
        QTest::newRow("overtype replaces exactly one character") << true << "a12345cd";
    }

    void pasteFollowsTheOvertypeRule() {
        QFETCH(bool, overtype);
        QFETCH(QString, expected);
        MyJTextArea area(nullptr, labels_);
        area.setText("abcd");
        area.setOvertypeMode(overtype);
        area.setCaretPosition(1);
        QApplication::clipboard()->setText("12345");
        area.paste();
        QCOMPARE(area.getText(), expected);
        // The removed character and the pasted text have to come back in a single undo step, or
        // the text would stop at a state the user never saw.
        QVERIFY(area.myUndo()); // one edit
        QCOMPARE(area.getText(), QString("abcd"));
    }

    // The mode changes when the Insert key is released, and the status label follows at once. The
    // label names insert mode, so overtype on reads as Insert=Off.
    void insertKeyFlipsOnRelease() {
        QLabel status;
        MyJTextArea area(&status, labels_);
        QVERIFY(!area.isOvertypeMode());
        QTest::keyPress(&area, Qt::Key_Insert);
        QVERIFY(!area.isOvertypeMode()); // pressing alone does nothing
        QTest::keyRelease(&area, Qt::Key_Insert);
        QVERIFY(area.isOvertypeMode());
        QVERIFY(status.text().endsWith("Insert=Off"));
        // keyClick sends both press and release, so this is one full flip back.
        QTest::keyClick(&area, Qt::Key_Insert);
        QVERIFY(!area.isOvertypeMode());
        QVERIFY(status.text().endsWith("Insert=On"));
        QTest::keyClick(&area, Qt::Key_Insert, Qt::ShiftModifier); // that is paste
        QVERIFY(!area.isOvertypeMode());
    }

    // Rows and columns count from 1 while caret positions count from 0. A number and the blanks
    // after it fill nine places together, so Row=1 is followed by eight blanks and Row=12 by
    // seven; On and Off are not padded.
    void statusLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("overtype");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty area") << "" << 0 << false << false
                                    << " Row=1        Column=1        Total Rows=1        Wrap Text=Off      Insert=On";
        QString forty;
        for (int i = 0; i < 40; ++i)
            forty += QString("line %1\n").arg(i, 2, 10, QChar('0')).left(i == 39 ? 7 : 8);
        forty.chop(1);
        // row 12 (index 11) starts at 11 * 8; column 7 is six characters in
        QTest::newRow("row 12 column 7 of 40, wrap and overtype")
            << forty << 11 * 8 + 6 << true << true
            << " Row=12       Column=7        Total Rows=40       Wrap Text=On      Insert=Off";
        // Position 4 is the end of the text, behind the final break. The empty line there counts,
        // so the caret stands in row 3 of 3.
        QTest::newRow("after a final line break")
            << "a\nb\n"
            << 4 << false << false << " Row=3        Column=1        Total Rows=3        Wrap Text=Off      Insert=On";
    }

    void statusLine() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, wrap);
        QFETCH(bool, overtype);
        QFETCH(QString, expected);
        QLabel status;
        MyJTextArea area(&status, labels_);
        area.setText(text);
        area.setCaretPosition(caret);
        area.setLineWrap(wrap);
        area.setOvertypeMode(overtype);
        // The label and getStatusText() are both compared, as the area may also be built without a
        // label.
        QCOMPARE(status.text(), expected);
        QCOMPARE(area.getStatusText(), expected);
        // A check on the expected literal itself: 14 characters for the row, 16 for the column, 20
        // for the total, 19 for the wrap state and 9 for Insert=On make 78.
        if (text.isEmpty())
            QCOMPARE(expected.size(), 78);
    }

    // Reads the label straight after each call, with no event loop turn between, so the update may
    // not be put off.
    void statusFollowsWrapAndModeAtOnce() {
        QLabel status;
        MyJTextArea area(&status, labels_);
        area.setLineWrap(true);
        QVERIFY(status.text().contains("Wrap Text=On "));
        area.setLineWrap(false);
        QVERIFY(status.text().contains("Wrap Text=Off "));
        MyJTextArea silent(nullptr, labels_); // no label: works the same, shows nothing
        silent.setText("x\ny");
        // Position 3 is the end of "x", a break and "y", which lies in the second row.
        silent.setCaretPosition(3);
        QVERIFY(silent.getStatusText().startsWith(" Row=2 "));
    }

    // Fills the history one edit past its limit, undoes all it holds and redoes it again.
    void undoHistoryKeeps2500Edits() {
        MyJTextArea area(nullptr, labels_);
        QVERIFY(!area.myUndo()); // an empty history only beeps
        QCOMPARE(area.getText(), QString());
        // One more than the limit, so that exactly the first edit has to fall out.
        const int edits = MyJTextArea::UNDO_LIMIT + 1;
        QString all;
        for (int i = 0; i < edits; ++i) {
            // The letters run through the alphabet, so an edit that is lost or put back in the
            // wrong order changes the text.
            const QString c(QChar('a' + i % 26));
            area.replaceSelection(c);
            all += c;
        }
        QCOMPARE(area.getText(), all);
        // The count also shows that neighbouring insertions are not merged into one step, as the
        // loops below need one undo for each edit.
        QCOMPARE(area.getUndoCount(), MyJTextArea::UNDO_LIMIT);
        for (int i = 0; i < MyJTextArea::UNDO_LIMIT; ++i)
            QVERIFY(area.myUndo());
        QVERIFY(!area.myUndo());
        QCOMPARE(area.getText(), QString("a")); // the first edit was pushed out of the history
        for (int i = 0; i < MyJTextArea::UNDO_LIMIT; ++i)
            QVERIFY(area.myRedo());
        QVERIFY(!area.myRedo());
        QCOMPARE(area.getText(), all);
    }

    // Follows one text through a typed replacement, a backspace, undo by key and by call, redo,
    // and a new edit.
    void undoRedoOfMixedEdits() {
        MyJTextArea area(nullptr, labels_);
        area.setText("hello world");
        area.select(0, 5);
        typeKeys(&area, "J"); // replace "hello"
        QTest::keyClick(&area, Qt::Key_Backspace);
        QCOMPARE(area.getText(), QString(" world"));
        // The key must use the same history as myUndo(): it takes back the backspace, and the call
        // after it takes back the replacement of "hello" in one step.
        QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area.getText(), QString("J world"));
        QVERIFY(area.myUndo());
        QCOMPARE(area.getText(), QString("hello world"));
        QVERIFY(area.myRedo());
        QCOMPARE(area.getText(), QString("J world"));
        // The backspace could still be redone at this point, as two steps were undone and one was
        // redone. The caret stands after J, so the text becomes "J! world".
        area.replaceSelection("!"); // a new edit drops what could be redone
        QCOMPARE(area.getRedoCount(), 0);
        // Drops the history but leaves the text as it is.
        area.myDiscardAllEdits();
        QVERIFY(!area.myUndo());
        QCOMPARE(area.getText(), QString("J! world"));
    }

    // The properties are set before the area is built, so the new area can take its font from
    // them; with the size property removed, the size falls back to 12.
    void fontFromSystemProperties() {
        SystemProperties::setProperty("Brantwick.Font.Fixed.Width.Name", "Monospaced");
        SystemProperties::setProperty("Brantwick.Font.Fixed.Width.Size", "17");
        MyJTextArea area(nullptr, labels_);
        QCOMPARE(area.font().pointSize(), 17);
        // QFontInfo describes the font that is really in use, which may differ from the one asked
        // for by name.
        QVERIFY(QFontInfo(area.font()).fixedPitch());
        QVERIFY(!area.font().bold() && !area.font().italic());
        SystemProperties::clearProperty("Brantwick.Font.Fixed.Width.Size");
        QCOMPARE(MyJTextArea(nullptr, labels_).font().pointSize(), 12);
    }

    // Wrapping and a new font change how the text looks but not the text, so they must leave the
    // flag alone.
    void dirtyFlag() {
        MyJTextArea area(nullptr, labels_);
        QVERIFY(!area.isDirty());
        area.setLineWrap(true);
        area.setFont(QFont(area.font().family(), 20));
        QVERIFY(!area.isDirty());
        area.setText("x"); // program changes count too
        QVERIFY(area.isDirty());
    }

    // Text that uses CRLF throughout gets it back from getText(), while a mixture is brought to
    // LF. The no-break space has a row because QTextDocument's plain text turns it into an
    // ordinary blank.
    void textKeepsEveryCharacterAndItsLineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("back");
        QTest::newRow("LF") << "a\nb\n"
                            << "a\nb\n";
        QTest::newRow("CRLF") << "a\r\nb\r\n"
                              << "a\r\nb\r\n";
        QTest::newRow("mixed becomes LF") << "a\r\nb\nc"
                                          << "a\nb\nc";
        QTest::newRow("no-break space and non-latin") << QString::fromUtf8("a\u00a0b \u4e2d\u6587 \U0001F600")
                                                      << QString::fromUtf8("a\u00a0b \u4e2d\u6587 \U0001F600");
    }

    void textKeepsEveryCharacterAndItsLineEnds() {
        QFETCH(QString, text);
        QFETCH(QString, back);
        MyJTextArea area(nullptr, labels_);
        area.setText(text);
        QCOMPARE(area.getText(), back);
        // Inside the document a line end is a block boundary, so no carriage return may remain
        // there as a character, not even for CRLF text.
        QVERIFY(!area.getDocumentText().contains('\r'));
    }

    // A loaded file's paragraph separators and frame marks are characters of their lines, also when the
    // file holds the private-use characters that could stand for them; copied out they are themselves,
    // pasted back they stay characters, and undo brings the text back whole.
    void fileTextKeepsSeparatorCharacters() {
        // QTextDocument itself uses U+2029 between blocks and U+FDD0 and U+FDD1 as frame marks, so
        // a file holding them could be split or changed. The two line feeds are the real line ends
        // and give three blocks, the last one empty.
        const QString file = QStringLiteral("a\u2029b\uE000\uFDD0c\nd\uFDD1\u2028e\uE001\n");
        MyJTextArea area(nullptr, labels_);
        area.loadText(file);
        QCOMPARE(area.document()->blockCount(), 3);
        QCOMPARE(area.getFileText(), file);
        // Covers a, the separator and b, so the clipboard has to show U+2029 itself and not
        // whatever the document holds in its place.
        area.select(0, 3);
        area.copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u2029b"));
        // characterCount() includes the closing block's separator, so one less is the last
        // position a caret can take, the end of the text.
        area.setCaretPosition(area.document()->characterCount() - 1);
        area.paste();
        QCOMPARE(area.getFileText(), file + QStringLiteral("a\u2029b"));
        // Still three: the pasted separator went into the last line as a character and did not
        // start a fourth block.
        QCOMPARE(area.document()->blockCount(), 3);
        QVERIFY(area.myUndo());
        QCOMPARE(area.getFileText(), file);
    }

    void selectAndUnselect() {
        MyJTextArea area(nullptr, labels_);
        area.setText("abcdef");
        area.selectAllText();
        QCOMPARE(area.getSelectedText(), QString("abcdef"));
        area.select(2, 4);
        // The caret goes to the start of the former selection, 2, and not to its end, 4.
        area.unSelectText();
        QCOMPARE(area.getCaretPosition(), 2);
        QCOMPARE(area.getSelectedText(), QString());
    }

    // Positions refer to "a", a tab, "b", a break and "wW": 0 is the letter, 1 the tab, 3 the
    // break and 6 the end of the text.
    void caretShapes_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shape");
        QTest::newRow("over a letter: a block") << 0 << int(FancyCaret::Shape::Block);
        QTest::newRow("over a tab: rounded to the stop") << 1 << int(FancyCaret::Shape::RoundedTab);
        QTest::newRow("at a line end: half disc") << 3 << int(FancyCaret::Shape::HalfDisc);
        QTest::newRow("at the text end: half disc") << 6 << int(FancyCaret::Shape::HalfDisc);
    }

    void caretShapes() {
        QFETCH(int, position);
        QFETCH(int, shape);
        MyJTextArea area(nullptr, labels_);
        area.resize(400, 200);
        // Shown and exposed first, so that the lines are laid out and the outline can be measured.
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.setText("a\tb\nwW");
        area.setCaretPosition(position);
        QRect outline;
        // shapeAt() returns the shape and fills in its outline, so one call serves both checks.
        QCOMPARE(int(area.getCaret()->shapeAt(&outline)), shape);
        const QFontMetrics metrics(area.font());
        const int h = area.cursorRect().height();
        QCOMPARE(outline.height(), h);
        // The block is as wide as the letter under it, and the half disc is half the line height
        // plus 2, in whole numbers: a height of 17 would give 10. For the tab a lower bound is
        // enough, since its width depends on the next stop.
        if (shape == int(FancyCaret::Shape::Block))
            QCOMPARE(outline.width(), metrics.horizontalAdvance('a'));
        else if (shape == int(FancyCaret::Shape::HalfDisc))
            QCOMPARE(outline.width(), h / 2 + 2);
        else
            QVERIFY(outline.width() > metrics.horizontalAdvance(' ') * 2);
        area.setOvertypeMode(true); // the same caret in both modes
        QRect again;
        QCOMPARE(int(area.getCaret()->shapeAt(&again)), shape);
        QCOMPARE(again, outline);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJTextAreaGuiTest)
#include "MyJTextAreaGuiTest.moc"
