/*
 * Runs the hex editor window against real files and compares the results with independent command
 * line tools or with bytes worked out by hand. All tests share one temporary folder, so each uses
 * its own file names, while frame_ is replaced for every test. A typical path is writeBytes(),
 * open(), overtypeHexByte(), a wait until the panel has taken the edit, then command() and a look
 * at the disk. The wait matters because a cell editor hands over its byte only when the event loop
 * runs. Questions about unsaved changes are answered by a QuestionAnswerer that must exist before
 * the command that asks.
 */
#include "filetools/FileToolTestSupport.h"
#include "filetools/he/HexEditorFrame.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "support/HexTyping.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/HexByteArrayAbstract.h"
#include "utils/objects/HexFileByteArray.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

using tolvex::test::namedChild;

using namespace tolvex::test;

// The hex editor as a user drives it: files opened through the window, bytes overtyped in the table,
// Find through its dialog, Save and Close through the window's commands; the files on disk are compared
// with what xxd, cmp and grep make of them.
class HexEditorFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A QPointer turns null when the frame is destroyed, so the delete in cleanup() is harmless
    // even if the frame has already gone.
    QPointer<HexEditorFrame> frame_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Calls the frame's handler directly with a null source, so it does not depend on the menu
    // item being enabled; the tests check that state separately through menuItem().
    void command(const char* name) { frame_->actionPerformed(ActionEvent(nullptr, QLatin1String(name))); }
    HexEditorPanel* panel() const { return frame_->currentHexPanel(); }

    // Opens the file as the user does, and lets the table take the keyboard focus it is given.
    void open(const QString& file) {
        frame_->openPath(file);
        QTRY_COMPARE(QApplication::focusWidget(), panel()->getHexTable());
    }

    // Types the search into the find dialog and presses Find, as the user does.
    void findNext(const QString& typed, bool caseSensitive, bool hex = false) {
        // The dialog belongs to the current panel, and every field is set on each call, so no
        // option is carried over from an earlier search.
        FindDialog* dialog = panel()->getFindDialog();
        QVERIFY(dialog);
        namedChild<QLineEdit>(dialog, "dialog.findwhat")->setText(typed);
        namedChild<QCheckBox>(dialog, "dialog.findcasesensitive")->setChecked(caseSensitive);
        namedChild<QCheckBox>(dialog, "dialog.findhex")->setChecked(hex);
        namedChild<MyJButtonWithImage>(dialog, "Find")->click();
    }

    // Lists the byte offset of each match as grep sees it. With -o and -b every output line reads
    // offset:match, so "39:abc" gives 39; -a and -U make grep treat the file as plain bytes, and
    // -P allows \xNN in the pattern.
    static QList<qint64> grepOffsets(const QString& file, const QString& pattern, bool ignoreCase) {
        QProcess grep;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // In the C locale each byte is one character, so bytes that are not valid UTF-8 can still
        // be matched.
        env.insert("LC_ALL", "C");
        grep.setProcessEnvironment(env);
        QStringList args{ignoreCase ? "-obUaPi" : "-obUaP", pattern, file};
        grep.start("grep", args);
        grep.waitForFinished();
        QList<qint64> offsets;
        // The output ends with a newline, which leaves an empty last piece to skip. Cutting at the
        // first colon is right because only digits stand before it.
        for (const QByteArray& line : grep.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                offsets << line.left(line.indexOf(':')).toLongLong();
        return offsets;
    }

    // What the program sets at start: the fixed-width font properties and the plain default font, at the
    // stored sizes (12 points unless changed).
    static void useTheProgramsStartFonts() {
        const GuiPreferences gP(UserPreferences::MAIN_CLASS);
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_SIZE,
                                      QString::number(gP.getFontFixedWidthSize()));
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_FONT_FIXED_WIDTH_NAME, QStringLiteral("Monospaced"));
        FontUtils::handleAdjustFontRemoveBold(gP.getFontVariableWidthSize());
    }

    // The text the view would draw in the cell, after its style's margins, and whether it fits uncut.
    static bool drawnWhole(const HexTable* table, const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.rect = table->visualRect(index);
        option.font = table->font();
        option.text = index.data().toString();
        option.features |= QStyleOptionViewItem::HasDisplay;
        const QRect textRect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
        // The margin is taken off on both sides: with a focus margin of 2 it is 3, so a text
        // rectangle 80 wide leaves 74. elidedText() returns the string unchanged only if it fits
        // that room.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const int room = textRect.width() - 2 * margin;
        return QFontMetrics(option.font).elidedText(option.text, Qt::ElideRight, room) == option.text;
    }

private slots:
    // Runs once before the first init(), so every frame is built with these fonts already set.
    void initTestCase() { useTheProgramsStartFonts(); }

    void init() {
        frame_ = new HexEditorFrame();
        frame_->preferences().setRecentFiles({});
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        QApplication::setActiveWindow(frame_); // the cell editors take the keyboard focus
    }
    void cleanup() {
        OpenBoxes::closeAll();
        // Some tests end with an edited tab, so an answer is ready in case destroying the frame
        // asks about unsaved changes.
        QuestionAnswerer discard({UnsavedChangesQuestion::Discard});
        delete frame_.data();
    }

    void overtypedBytesAreSavedExactly() {
        QByteArray bytes;
        // The values wrap past 255: byte 39 is 273 - 256 = 0x11. It is therefore not zero
        // beforehand, and waiting for it to become zero really waits for the edit.
        for (int i = 0; i < 40; ++i)
            bytes.append(char(i * 7));
        const QString file = path("data.bin");
        QVERIFY(writeBytes(file, bytes));
        open(file);
        overtypeHexByte(panel()->getHexTable(), 0, "FF");
        overtypeHexByte(panel()->getHexTable(), 17, "a0");
        overtypeHexByte(panel()->getHexTable(), 39, "00");
        QTRY_COMPARE(panel()->getByteData().at(39), '\0'); // the cell editor commits from the event loop
        QCOMPARE(readBytes(file), bytes);                  // nothing written before Save

        // With -c0 the dump is one unbroken line, so byte n sits at digits 2n and 2n + 1: offset
        // 17 is at 34 and offset 39 at 78. Line breaks would shift these positions.
        QByteArray hex = runTool("xxd", {"-p", "-c0"}, bytes).trimmed();
        hex.replace(0, 2, "ff");
        hex.replace(34, 2, "a0");
        hex.replace(78, 2, "00");
        QVERIFY(writeBytes(path("expected.bin"), runTool("xxd", {"-r", "-p"}, hex)));
        command("SaveFile");
        QCOMPARE(QProcess::execute("cmp", {file, path("expected.bin")}), 0);
        // Overtyping replaces bytes and never inserts any, so the length stays at 40.
        QCOMPARE(QFileInfo(file).size(), qint64(bytes.size()));
    }

    void findNextLandsOnTheOffsetsGrepReports_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("pattern");
        QTest::addRow("text, case kept") << "abc" << true << false << "abc";
        QTest::addRow("text, any case") << "ABC" << false << false << "abc";
        // Typed text is searched as its UTF-8 bytes, which is why the pattern for one character
        // has two bytes.
        QTest::addRow("non-ascii text") << QString::fromUtf8("é") << true << false << "\\xC3\\xA9";
        QTest::addRow("hex digits") << "FF 00" << true << true << "\\xFF\\x00";
    }
    void findNextLandsOnTheOffsetsGrepReports() {
        QFETCH(QString, typed);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, hex);
        QFETCH(QString, pattern);
        // The literal is split because a, B and c are hex digits and would be read as part of
        // \x80. The length 19 is given explicitly since the zero byte would otherwise end the
        // string.
        QByteArray bytes("abc\xC3\xA9\xC3\xA9xxABC\xFF\x00\xFE\x80"
                         "aBc",
                         19);
        // The 20 filler bytes take offsets 19 to 38, so the next "abc" starts at 39 and later ones
        // at 48 and 51. The last two touch, which shows that a search resumes right behind the
        // previous match.
        bytes += QByteArray(20, '\xE9') + "abc" + QByteArray("\xFF\x00", 2) + "\xC3\xA9" + "zzabcabc";
        const QString file = path("find.bin");
        QVERIFY(writeBytes(file, bytes));
        const QList<qint64> expected = grepOffsets(file, pattern, !caseSensitive);
        // Two matches are the least that make Find move on from a hit. An empty list, as when grep
        // could not run, also stops here instead of agreeing with a search that finds nothing.
        QVERIFY(expected.size() >= 2);

        frame_->openPath(file);
        command("Find");
        QList<qint64> found;
        // One round more than there are matches: the extra search must report a negative position.
        // If it wrapped round to the start instead, found would gain an entry and the comparison
        // would fail.
        for (int i = 0; i <= expected.size(); ++i) {
            findNext(typed, caseSensitive, hex);
            if (panel()->getCurrentFindPosition() < 0)
                break;
            found << panel()->getCurrentFindPosition();
            const QModelIndex current = panel()->getHexTable()->currentIndex();
            // A row holds 16 bytes, so offset 39 belongs to row 2. The column is 17 wherever in
            // the row the match begins.
            QCOMPARE(current.row(), int(found.last() / 16));
            QCOMPARE(current.column(), 17);
        }
        QCOMPARE(found, expected);
        QVERIFY(OpenBoxes::texts().join("\n").contains("Search string not found"));
    }

    void cancelOnCloseKeepsTheEdits() {
        const QString file = path("keep.bin");
        QVERIFY(writeBytes(file, QByteArray(32, '\x11')));
        open(file);
        overtypeHexByte(panel()->getHexTable(), 5, "55");
        QTRY_VERIFY(panel()->isDirty());
        {
            // Each answerer lives in its own block, so its answer and its count concern this one
            // question.
            QuestionAnswerer answerer({UnsavedChangesQuestion::Cancel});
            command("CloseFile");
            QCOMPARE(answerer.asked(), 1);
        }
        QCOMPARE(frame_->tabs().size(), 1);
        QCOMPARE(panel()->getByteData().at(5), '\x55');
        {
            // The tab's own close button asks the same question.
            QuestionAnswerer answerer({UnsavedChangesQuestion::Cancel});
            QVERIFY(!frame_->tabs().first()->requestClose());
            QCOMPARE(answerer.asked(), 1);
        }
        // After two cancelled closes the edit exists only in the panel and the file still holds
        // its old bytes.
        QCOMPARE(readBytes(file), QByteArray(32, '\x11'));
        QuestionAnswerer answerer({UnsavedChangesQuestion::Save});
        command("CloseFile");
        QVERIFY(frame_->tabs().isEmpty());
        QByteArray expected(32, '\x11');
        expected[5] = '\x55';
        QCOMPARE(readBytes(file), expected);
        // With the last tab closed there is no document left, so Save must be disabled.
        QVERIFY(!menuItem(frame_, "SaveFile")->isEnabled());
    }

    void printTakesTheBytesAndKeepsTheMark() {
        const QString file = path("print.bin");
        QVERIFY(writeBytes(file, QByteArray("ABCD\xFE\xFF", 6)));
        open(file);
        overtypeHexByte(panel()->getHexTable(), 0, "5A");
        QTRY_VERIFY(panel()->isDirty()); // the cell editor commits from the event loop
        // Bytes print in groups of four, and a short row is padded so that the closing quote stays
        // in place. 5A is the overtyped Z. FE and FF print as blanks, so the text column is 4
        // letters, 2 blanks and 10 unused places, 16 in all.
        const QString expected = "  00000000  5A424344 FEFF" + QString(23, u' ') + " 'ZBCD" + QString(12, u' ') + "'\n";
        QCOMPARE(frame_->printText(), expected);
        QVERIFY(panel()->isDirty());
    }

    void failedSaveAsChangesNeitherTitleNorRecentFiles() {
        const QString file = path("orig.bin");
        QVERIFY(writeBytes(file, "12345678"));
        frame_->openPath(file);
        const QString title = frame_->windowTitle();
        const QStringList recent = frame_->preferences().getRecentFiles();
        // The target folder does not exist, so writing fails. The panel must go on naming the old
        // file, or the next Save would go to the wrong path.
        QVERIFY(!frame_->doSaveAsWork(path("no/such/folder/x.bin")));
        QCOMPARE(frame_->windowTitle(), title);
        QCOMPARE(frame_->preferences().getRecentFiles(), recent);
        QCOMPARE(panel()->getByteArray()->getCompleteFileName(), file);

        // The target already holds 100 bytes, more than the 8 being saved; if its old content were
        // not cut off, 92 of them would remain at the end.
        QVERIFY(writeBytes(path("longer.bin"), QByteArray(100, 'L')));
        QVERIFY(frame_->doSaveAsWork(path("longer.bin")));
        QCOMPARE(readBytes(path("longer.bin")), QByteArray("12345678"));
        QVERIFY(frame_->windowTitle().endsWith("  [" + path("longer.bin") + "]"));
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("longer.bin"));
    }

    void unreadableOrTooLargeFilesOpenNoTab() {
        frame_->openPath(dir_.path());
        QVERIFY(frame_->tabs().isEmpty());
        QFile big(path("big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(big.resize(HexFileByteArray::MAX_BYTES + 1)); // sparse: no disk used
        big.close();
        // Clears whatever the folder attempt may have shown, so the text checked below comes from
        // the large file.
        OpenBoxes::closeAll();
        frame_->openPath(path("big.bin"));
        QVERIFY(frame_->tabs().isEmpty());
        QTRY_VERIFY(OpenBoxes::texts().join("\n").contains("at most"));
        // The box names the file and both sizes, not the bundle's raw fields.
        const QString box = OpenBoxes::texts().join("\n");
        QVERIFY2(box.contains(path("big.bin")) && box.contains(QLocale().toString(HexFileByteArray::MAX_BYTES + 1)) &&
                     !box.contains("{0}"),
                 qPrintable(box));
    }

    // At the program's own fonts every byte, address, text and title shows uncut, the whole row fits the
    // window, and the window keeps to its width bounds.
    void cellsShowWholeAtTheProgramsFont() {
        QByteArray bytes;
        // The first two rows are filled with the wide letter W, the next two with the values D0 to
        // DF, each twice.
        for (int i = 0; i < 64; ++i)
            bytes.append(char(i < 32 ? 'W' : 0xD0 + i % 16));
        // These 65536 bytes add 4096 rows to the 4 above, so row 0x0FFF exists. Its address is
        // 0x0FFF * 16 = 0xFFF0, a value with wide digits.
        QVERIFY(writeBytes(path("cells.bin"), bytes + QByteArray(16 * 0x1000, 'M')));
        open(path("cells.bin"));
        HexTable* table = panel()->getHexTable();
        QCOMPARE(table->font().pointSize(), GuiPreferences(UserPreferences::MAIN_CLASS).getFontFixedWidthSize());
        table->scrollTo(table->model()->index(0x0FFF, 0));
        for (int row : {0, 1, 2, 3, 0x0FFF}) {
            for (int column = 0; column < HexByteTableModel::COLUMN_COUNT; ++column) {
                const QModelIndex index = table->model()->index(row, column);
                QVERIFY2(drawnWhole(table, index),
                         qPrintable(QString("row %1 column %2: %3").arg(row).arg(column).arg(index.data().toString())));
            }
        }
        QCOMPARE(table->model()->index(0x0FFF, 0).data().toString(), QString("0000FFF0"));
        const QHeaderView* header = table->horizontalHeader();
        const int headerMargin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < HexByteTableModel::COLUMN_COUNT; ++column) {
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->fontMetrics().horizontalAdvance(title) + headerMargin <= header->sectionSize(column),
                     qPrintable(title));
        }
        QTRY_VERIFY(table->viewport()->width() >= table->columnsWidth());
        QVERIFY(!table->horizontalScrollBar()->isVisible());

        const auto [low, high] = frame_->widthBounds();
        // The bounds may lie above the constants, but both by the same amount: if low is MIN_WIDTH
        // + 40, high must be MAX_WIDTH + 40.
        QVERIFY(low >= HexEditorFrame::MIN_WIDTH &&
                high - low == HexEditorFrame::MAX_WIDTH - HexEditorFrame::MIN_WIDTH);
        // Asks for too much width and too little height at once; each is brought to its own bound.
        // The next resize does the reverse for the width and keeps the permitted height of 900.
        frame_->resize(high + 300, 400);
        QTRY_COMPARE(frame_->size(), QSize(high, HexEditorFrame::MIN_HEIGHT));
        frame_->resize(low - 200, 900);
        QTRY_COMPARE(frame_->size(), QSize(low, 900));
        // The columns must fit even at the narrowest width the window allows.
        QTRY_VERIFY(table->viewport()->width() >= table->columnsWidth());
    }

    // An empty file is valid: it gets a panel, but with no rows, nothing to print, and still zero
    // bytes after a save.
    void emptyFileOpensWithoutRows() {
        QVERIFY(writeBytes(path("empty.bin"), QByteArray()));
        frame_->openPath(path("empty.bin"));
        QVERIFY(panel());
        QCOMPARE(panel()->getHexTable()->model()->rowCount(), 0);
        QCOMPARE(frame_->printText(), QString());
        command("SaveFile");
        QCOMPARE(QFileInfo(path("empty.bin")).size(), 0);
    }
};

TOLVEX_TEST_MAIN_GUI(HexEditorFrameGuiTest)
#include "HexEditorFrameGuiTest.moc"
