/*
 * Exercises the text editor window on real files, mostly to show that a save alters nothing but
 * what was typed, whatever the line ends, encoding or odd characters. Files are written as raw
 * bytes, opened through frame_, edited by simulated keys and read back as raw bytes. The helpers
 * act on the current tab, so opening a file also decides where the next typing goes. Tests that
 * close changed tabs set up a QuestionAnswerer first and check how many questions it received. The
 * temporary folder lasts for the whole run, whereas the frame is new for each test.
 */
#include "filetools/FileToolTestSupport.h"
#include "filetools/te/MyJPanelForTETA.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/te/TextEditorTextArea.h"
#include "support/NamedChild.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace tolvex::test;

// The text editor as a user drives it: files opened through the window, edits typed into the area,
// Save, Close and Close All through the window's commands, bytes compared with what was on disk.
class TextEditorFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QPointer<TextEditorFrame> frame_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void command(const char* name) { frame_->actionPerformed(ActionEvent(nullptr, QLatin1String(name))); }
    // Asked anew at every call because the current area changes as tabs open and close.
    TextEditorTextArea* area() const { return frame_->currentArea(); }
    QMenu* recentFiles() const { return tolvex::test::namedChild<QMenu>(frame_->menuBar(), "menu.recentfiles"); }

    // Puts the caret at the end of the line and types there, as the user would.
    void typeAtEndOfLine(int line, const QString& typed) {
        QTextCursor cursor(area()->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        area()->setTextCursor(cursor);
        area()->setFocus();
        QTest::keyClicks(area(), typed);
    }

    // Leaves a tab whose text and file differ: for a.txt the area holds "text of a.txt!" while the
    // disk has no exclamation mark. The close tests tell saved from discarded by that mark.
    void openChanged(const QString& name) {
        QVERIFY(writeBytes(path(name), "text of " + name.toUtf8() + "\n"));
        frame_->openPath(path(name));
        typeAtEndOfLine(0, "!");
        QVERIFY(area()->isDirty());
    }

private slots:
    void init() {
        frame_ = new TextEditorFrame();
        // Starts with an empty list, since the tests check both the first entry and the number of
        // menu entries.
        frame_->preferences().setRecentFiles({});
    }
    void cleanup() {
        if (!frame_)
            return;
        // Clears the mark on every tab, not just the current one, so that no unsaved change is
        // left to ask about when the frame is deleted.
        for (TextEditorTextArea* a : frame_->findChildren<TextEditorTextArea*>())
            a->setDirty(false);
        delete frame_.data();
    }

    void saveWithoutEditsKeepsEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("lf") << QByteArray("alpha\nbeta\ngamma\n");
        QTest::addRow("crlf") << QByteArray("alpha\r\nbeta\r\n");
        QTest::addRow("cr") << QByteArray("alpha\rbeta\r");
        // All three kinds of line end occur in one file, plus an empty last line, so no single
        // ending chosen for the whole file could reproduce it.
        QTest::addRow("mixed") << QByteArray("a\r\nb\nc\rd\n\r\n");
        QTest::addRow("no final newline") << QByteArray("alpha\nbeta");
        QTest::addRow("bom") << QByteArray("\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F\r\nzwei\r\n");
        // E9 followed by a space is not valid UTF-8, so the file has to be read as single bytes.
        // A0 is a no-break space, which QTextDocument::toPlainText() turns into an ordinary space.
        // The literal is split because the b would otherwise join the \xA0 escape.
        QTest::addRow("latin1") << QByteArray("caf\xE9 cr\xE8me\xA0"
                                              "br\xFBl\xE9\r\nna\xEFve\n");
        // The explicit length of 18 is needed because the literal would otherwise end at the zero
        // byte.
        QTest::addRow("nul byte") << QByteArray("before\0after\nnext\n", 18);
        QTest::addRow("line separator") << QByteArray("one\xE2\x80\xA8same line\n");
    }
    void saveWithoutEditsKeepsEveryByte() {
        QFETCH(QByteArray, bytes);
        const QString file = path("roundtrip.txt");
        QVERIFY(writeBytes(file, bytes));
        frame_->openPath(file);
        QVERIFY(area());
        QVERIFY(!area()->isDirty());
        command("SaveFile");
        QCOMPARE(readBytes(file), bytes);
    }

    void oneEditedLineChangesOnlyItsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // Only "two" gains an X; the CR LF before it, its own LF and the lone CR further on each
        // stay as they were.
        QTest::addRow("mixed ends") << QByteArray("one\r\ntwo\nthree\rfour") << QByteArray("one\r\ntwoX\nthree\rfour");
        // The lines not edited keep E9 as one byte; rewriting the file as UTF-8 would turn it into
        // C3 A9.
        QTest::addRow("latin1 crlf") << QByteArray("\xE9t\xE9\r\nhiver\r\n") << QByteArray("\xE9t\xE9\r\nhiverX\r\n");
    }
    void oneEditedLineChangesOnlyItsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        const QString file = path("edit.txt");
        QVERIFY(writeBytes(file, bytes));
        frame_->openPath(file);
        typeAtEndOfLine(1, "X");
        QVERIFY(area()->isDirty());
        command("SaveFile");
        QCOMPARE(readBytes(file), expected);
        QVERIFY(!area()->isDirty());
    }

    // Files iconv writes from UTF-8 text: a paragraph separator, a line separator and the frame marks stay
    // characters of their lines, and UTF-16 comes back in its own byte order with its mark, unedited and
    // after one typed character; cmp compares the file with iconv's form of the expected text.
    void unicodeFilesKeepTheirCharacters_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("text");
        // U+2029 and U+2028 are the separators QTextDocument uses itself, and U+FDD0 and U+FDD1
        // are its internal frame marks. toPlainText() turns all four into line feeds, so a save
        // based on it would change this text.
        const QString separators = QStringLiteral("para\u2029graph\nline\u2028sep\r\n"
                                                  "frame\uFDD0mark\uFDD1end\u2029\nlast");
        // The byte order mark is part of the text because iconv adds none when the target names
        // its byte order. The last character of the second line lies outside the 16-bit range and
        // takes two UTF-16 units.
        const QString wide = QStringLiteral("\uFEFFgr\u00FC\u00DFe\r\n\u20AC \U0001F600\r\nend\u2029x\r\n");
        QTest::addRow("separators, utf-8") << "UTF-8" << separators;
        QTest::addRow("separators, utf-16le") << "UTF-16LE" << QStringLiteral("\uFEFF") + separators;
        QTest::addRow("utf-16le") << "UTF-16LE" << wide;
        QTest::addRow("utf-16be") << "UTF-16BE" << wide;
    }
    void unicodeFilesKeepTheirCharacters() {
        QFETCH(QString, encoding);
        QFETCH(QString, text);
        const QString file = path("unicode.txt");
        const QString expectedFile = path("expected.txt");
        const auto iconv = [&](const QString& utf8Text, const QString& to) {
            QVERIFY(writeBytes(to, runTool("iconv", {"-f", "UTF-8", "-t", encoding}, utf8Text.toUtf8())));
            // If iconv failed, both files would be empty and cmp would call them equal, so an
            // empty result must fail here.
            QVERIFY(QFileInfo(to).size() > 0);
        };
        const auto same = [](const QString& a, const QString& b) {
            return QProcess::execute(QStringLiteral("cmp"), {a, b}) == 0;
        };
        // One copy is for the editor to work on; the other is the reference it never touches.
        iconv(text, file);
        iconv(text, expectedFile);
        frame_->openPath(file);
        QVERIFY(area());
        // The first text has three line feeds and so must give 4 blocks; breaking at its two
        // U+2029 as well would give more.
        QCOMPARE(area()->document()->blockCount(), int(text.count(u'\n')) + 1); // no break but the line ends
        command("SaveFile");
        QVERIFY(same(file, expectedFile));

        typeAtEndOfLine(1, "X");
        QVERIFY(area()->isDirty());
        command("SaveFile");
        QStringList lines = text.split(u'\n');
        // Splitting at the line feed leaves the CR at the end of the piece, and X has to go before
        // it: "line", U+2028, "sep" and CR are 9 characters, so X is inserted at 8.
        const bool crlf = lines[1].endsWith(u'\r');
        lines[1].insert(lines[1].size() - (crlf ? 1 : 0), u'X');
        iconv(lines.join(u'\n'), expectedFile);
        QVERIFY2(same(file, expectedFile), qPrintable(QString::fromLatin1(readBytes(file).toHex(' '))));
        QVERIFY(!area()->isDirty());
    }

    // A name one character short of the limit: the save's temporary file beside it cannot be made, so
    // the save fails even for root, while the file itself reads fine.
    void failedSaveKeepsTabEditsAndOldFile() {
        const QString file = path(QString(250, u'f'));
        QVERIFY(writeBytes(file, "old text\n"));
        frame_->openPath(file);
        typeAtEndOfLine(0, " edited");
        command("SaveFile");
        QCOMPARE(readBytes(file), QByteArray("old text\n"));
        QVERIFY(area()->isDirty());

        // Choosing Save while closing runs into the same failure, and the close must then be
        // abandoned rather than lose the edit.
        QuestionAnswerer answerer({UnsavedChangesQuestion::Save});
        command("CloseFile");
        QCOMPARE(answerer.asked(), 1);
        QCOMPARE(frame_->tabs().size(), 1); // the save failed: the tab and its edits stay
        QCOMPARE(area()->toPlainText(), QString("old text edited\n"));
        QCOMPARE(readBytes(file), QByteArray("old text\n"));
    }

    void closeAllAsksPerChangedTabAndCancelStops() {
        openChanged("a.txt");
        openChanged("b.txt");
        openChanged("c.txt");
        {
            // Tabs are asked about from the newest back: c.txt is discarded and closed, b.txt is
            // cancelled, and a.txt is never reached, which leaves two tabs.
            QuestionAnswerer answerer({UnsavedChangesQuestion::Discard, UnsavedChangesQuestion::Cancel});
            QVERIFY(!frame_->handleCloseAllFiles());
            QCOMPARE(answerer.asked(), 2);
            QVERIFY(answerer.questions().at(0).startsWith("c.txt"));
            QVERIFY(answerer.questions().at(1).startsWith("b.txt"));
            QCOMPARE(frame_->tabs().size(), 2);
        }
        openChanged("d.txt");
        // Three tabs are asked about with only two answers listed: d.txt is saved, b.txt
        // discarded, and a.txt is discarded too, as its unchanged file shows.
        QuestionAnswerer answerer({UnsavedChangesQuestion::Save, UnsavedChangesQuestion::Discard});
        command("CloseAllFiles");
        QCOMPARE(answerer.asked(), 3);
        QVERIFY(frame_->tabs().isEmpty());
        QCOMPARE(readBytes(path("d.txt")), QByteArray("text of d.txt!\n"));
        QCOMPARE(readBytes(path("a.txt")), QByteArray("text of a.txt\n"));
        QVERIFY(!menuItem(frame_, "SaveFile")->isEnabled());
    }

    void tabCloseButtonAsksAboutItsOwnDocument() {
        openChanged("first.txt");
        // Taken while there is only one tab, so this is certainly first.txt. Once second.txt is
        // current, closing the first must still ask about first.txt.
        Dockable* first = frame_->tabs().first();
        openChanged("second.txt");
        QuestionAnswerer answerer({UnsavedChangesQuestion::Cancel});
        QVERIFY(!first->requestClose());
        QCOMPARE(answerer.asked(), 1);
        QVERIFY(answerer.questions().first().startsWith("first.txt"));
        QCOMPARE(frame_->tabs().size(), 2);
    }

    void windowCloseCancelledKeepsTheWindow() {
        openChanged("kept.txt");
        QuestionAnswerer answerer({UnsavedChangesQuestion::Cancel});
        QVERIFY(!frame_->close());
        // The pointer would be null had the refused close deleted the window.
        QVERIFY(frame_);
        QCOMPARE(frame_->tabs().size(), 1);
    }

    void fileThatCannotBeReadOpensNoTab() {
        frame_->openPath(dir_.path()); // a folder exists but is no text
        QVERIFY(frame_->tabs().isEmpty());
        // Recording a recent file does not require that it exists: no tab opens, yet the missing
        // path heads the list.
        frame_->handleRecentFiles(path("missing.txt"));
        QVERIFY(frame_->tabs().isEmpty());
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("missing.txt"));
    }

    void newDocumentNeverReplacesAnExistingFile() {
        // Makes this folder the last one used and puts a file there with the very name a new
        // document is given.
        frame_->preferences().setLastUserDir(dir_.path());
        QVERIFY(writeBytes(path("Untitled"), "precious\n"));
        command("NewFile");
        QCOMPARE(frame_->tabs().first()->getTitleText(), QString("Untitled"));
        QVERIFY(!menuItem(frame_, "SaveFile")->isEnabled());
        QTest::keyClicks(area(), "draft");
        // Calls the area directly, since the menu item is disabled. The save must refuse by
        // itself, keeping both the existing file and the unsaved mark.
        QVERIFY(!area()->saveFile());
        QCOMPARE(readBytes(path("Untitled")), QByteArray("precious\n"));
        QVERIFY(area()->isDirty());
    }

    void saveAsWritesTheNewPathAndTitlesIt() {
        const QString file = path("source.txt");
        QVERIFY(writeBytes(file, "x\r\ny\r\n"));
        frame_->openPath(file);
        typeAtEndOfLine(0, "1");
        frame_->saveAsChosen(path("copy.txt"));
        // The copy contains the edit with its CR LF ends intact, while the source file stays as it
        // was opened.
        QCOMPARE(readBytes(path("copy.txt")), QByteArray("x1\r\ny\r\n"));
        QCOMPARE(readBytes(file), QByteArray("x\r\ny\r\n"));
        QVERIFY(frame_->windowTitle().endsWith("  [" + path("copy.txt") + "]"));
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("copy.txt"));
    }

    void recentFilesCompareCaseSensitively() {
        QVERIFY(writeBytes(path("note.txt"), "a\n"));
        QVERIFY(writeBytes(path("NOTE.txt"), "b\n"));
        frame_->handleRecentFiles(path("note.txt"));
        frame_->handleRecentFiles(path("NOTE.txt"));
        // Naming note.txt again moves it to the front instead of listing it twice, and NOTE.txt
        // counts as a different file, so two entries remain.
        frame_->handleRecentFiles(path("note.txt"));
        QCOMPARE(frame_->preferences().getRecentFiles().mid(0, 2), (QStringList{path("note.txt"), path("NOTE.txt")}));
        QCOMPARE(recentFiles()->actions().size(), 2);
        // Twelve more names make 14 different ones, but the menu stops at 10.
        for (int i = 0; i < 12; ++i)
            frame_->handleRecentFiles(path(QString("r%1.txt").arg(i)));
        QCOMPARE(recentFiles()->actions().size(), 10);
    }

    void formattedXmlReplacesTheTextAndMarksItChanged() {
        const QString file = path("doc.xml");
        QVERIFY(writeBytes(file, "<a><b>x</b></a>"));
        frame_->openPath(file);
        command("ShowXMLViewer");
        XMLTreeDialog* viewer = frame_->findChild<XMLTreeDialog*>();
        QVERIFY(viewer);
        viewer->actionPerformed(ActionEvent(nullptr, "FormatXML"));
        // The source is a single line, so any line feed here was added by the formatting.
        QVERIFY(area()->toPlainText().contains("\n"));
        QVERIFY(area()->toPlainText().contains("<b>x</b>"));
        QVERIFY(area()->isDirty());
        QCOMPARE(area()->getCaretPosition(), 0);
    }

    void resetViewKeepsRecentFilesAndClosesTabs() {
        QVERIFY(writeBytes(path("kept.txt"), "k\n"));
        frame_->handleRecentFiles(path("kept.txt"));
        frame_->preferences().setMainWindowSize(900, 900);
        command("ResetView");
        QVERIFY(frame_->tabs().isEmpty());
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("kept.txt"));
        QCOMPARE(recentFiles()->actions().size(), 1);
        // The arguments are the size returned when none is stored, so getting 1 by 1 back shows
        // that the 900 by 900 set above has gone.
        QCOMPARE(frame_->preferences().getMainWindowSize(1, 1), QSize(1, 1));
        QVERIFY(menuItem(frame_, "OpenFile")->isEnabled());
        QVERIFY(!menuItem(frame_, "SaveFile")->isEnabled());
    }

    void insertKeyTogglesOvertypeInTheStatusLine() {
        const QString file = path("over.txt");
        QVERIFY(writeBytes(file, "abc\n"));
        frame_->openPath(file);
        area()->setCaretPosition(0);
        QVERIFY(area()->getStatusText().contains("Insert=On"));
        QTest::keyClick(area(), Qt::Key_Insert);
        QVERIFY(area()->getStatusText().contains("Insert=Off"));
        // In overtype mode X and Y replace a and b, giving XYc; inserting would have given XYabc.
        // Each typed character is its own undo step, hence the two Undo commands.
        QTest::keyClicks(area(), "XY");
        QCOMPARE(area()->toPlainText(), QString("XYc\n"));
        command("Undo");
        command("Undo");
        QCOMPARE(area()->toPlainText(), QString("abc\n"));
    }

    void storedSizeIsBroughtIntoTheBoundsAtOpening() {
        frame_->preferences().setMainWindowSize(1500, 300);
        // A second window is needed because the stored size is applied during construction, and
        // frame_ already exists.
        TextEditorFrame wide;
        QCOMPARE(wide.size(), QSize(TextEditorFrame::MAX_WIDTH, TextEditorFrame::MIN_HEIGHT));
        // A width of 1300 is within the bounds and stays, while the height of 100 is raised to the
        // minimum.
        wide.resize(1300, 100);
        QCOMPARE(wide.size(), QSize(1300, TextEditorFrame::MIN_HEIGHT));
    }

    void titleFollowsTheCurrentDocument() {
        QCOMPARE(frame_->windowTitle(), QString("Text Editor v3.0.0"));
        QVERIFY(writeBytes(path("one.txt"), "1\n"));
        frame_->openPath(path("one.txt"));
        QCOMPARE(frame_->windowTitle(), path("one.txt"));
        // Undo is enabled as soon as a document is open, even with nothing to undo, and disabled
        // again once the last one closes.
        QVERIFY(menuItem(frame_, "Undo")->isEnabled());
        command("CloseFile");
        QCOMPARE(frame_->windowTitle(), QString("Text Editor v3.0.0"));
        QVERIFY(!menuItem(frame_, "Undo")->isEnabled());
    }
};

TOLVEX_TEST_MAIN_GUI(TextEditorFrameGuiTest)
#include "TextEditorFrameGuiTest.moc"
