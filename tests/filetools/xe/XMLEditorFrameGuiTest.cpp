/*
 * Drives the XML editor window over real files: a document is opened, perhaps changed in one node,
 * saved through a window command, and the file is then read back from disk. An unedited save has
 * to give the same bytes, while an edited save may change only the edited node and must keep the
 * encoding, the declaration and the document type. Other tests cover documents that are refused,
 * the clipboard, printing, saving under another name and the enabled state of commands. Each test
 * has its own window, but the directory is shared, so a file may be overwritten by the next data
 * row.
 */
#include "filetools/FileToolTestSupport.h"
#include "filetools/xe/MyJPanelForXE.h"
#include "filetools/xe/XMLEditorFrame.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/gui/panels/editors/XmlNodeEditor.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

using namespace tolvex::test;

namespace {

// Holds one of each kind of content an editor could lose: declaration, document type, comments
// inside and outside the root, processing instructions, CDATA and characters of two and three
// bytes. The title is split into two literals because the "e" would otherwise be read as a further
// digit of the hexadecimal escape before it.
const QByteArray RICH_UTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE catalog SYSTEM \"catalog.dtd\">\n"
                             "<!-- before the root -->\n"
                             "<?app-setting mode=\"fast\"?>\n"
                             "<catalog id=\"7\">\n"
                             "  <!-- inside -->\n"
                             "  <item>Bolts</item>\n"
                             "  <note><![CDATA[<raw> & text]]></note>\n"
                             "  <?render fast?>\n"
                             "  <title>gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC</title>\n"
                             "</catalog>\n"
                             "<!-- after the root -->\n";

// Accented letters are single bytes here and the lines end with CR LF, so writing the file as
// UTF-8 or with plain LF shows in a comparison of bytes.
const QByteArray LATIN1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                          "<!-- caf\xE9 -->\r\n"
                          "<menu kind=\"d\xE9j\">\r\n"
                          "  <item>Bolts</item>\r\n"
                          "  <dish>cr\xE8me br\xFBl\xE9"
                          "e</dish>\r\n"
                          "</menu>\r\n";

} // namespace

// The XML editor as a user drives it: files opened through the window, a node retyped with the Edit
// Element button, Save and Close through the window's commands; files on disk compared with xmllint's
// canonical form.
class XMLEditorFrameGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Null once the window has been destroyed, so the delete in cleanup() cannot hit it a second
    // time.
    QPointer<XMLEditorFrame> frame_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void command(const char* name) { frame_->actionPerformed(ActionEvent(nullptr, QLatin1String(name))); }
    XmlEditorPanel* panel() const { return frame_->currentXEP(); }
    // The attribute table: the panel's only table.
    QTableView* attributes() const { return tolvex::test::onlyChild<QTableView>(panel()); }

    // The canonical form is UTF-8, with the declaration and document type left out and attributes
    // and escapes written in one fixed way. Files in different encodings can thus be compared by
    // content, but what it leaves out needs checks of its own.
    static QByteArray c14n(const QString& file) { return runTool("xmllint", {"--c14n", file}); }

    // Looks only at the direct children of the root element, the first item of the model, and
    // returns the first whose text matches, or null. The texts used by the tests therefore have to
    // be unique at that level.
    XmlNodeEditor* node(const QString& text) const {
        auto* root = static_cast<XmlNodeEditor*>(panel()->getTreeModel()->item(0));
        for (XmlNodeEditor* n : root->childList())
            if (n->text() == text)
                return n;
        return nullptr;
    }

    // Edits a node's text through the Edit Element button, as a user does.
    void retype(const QString& from, const QString& to) {
        XmlNodeEditor* n = node(from);
        QVERIFY2(n, qPrintable(from));
        panel()->getTree()->selectionModel()->setCurrentIndex(n->index(), QItemSelectionModel::ClearAndSelect);
        QVERIFY(toolBarButton(frame_, "EditElement")->isEnabled());
        toolBarButton(frame_, "EditElement")->click();
        // The line edit opens in the tree and takes the focus a little later, so it is found
        // through the focus and not by name. The old text is then selected so that typing replaces
        // it, and Return commits it.
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor->selectAll();
        QTest::keyClicks(editor, to);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    void init() {
        frame_ = new XMLEditorFrame();
        // Recent files are part of the preferences; an empty list keeps entries from elsewhere out
        // of the test that reads the first one.
        frame_->preferences().setRecentFiles({});
        QVERIFY(QTest::qWaitForWindowExposed(frame_));
        QApplication::setActiveWindow(frame_); // the cell editors take the keyboard focus
    }
    void cleanup() {
        OpenBoxes::closeAll();
        // Has to exist before the window is deleted: a test may leave an edited document behind,
        // and a question about unsaved changes would then be answered with Discard instead of
        // waiting for a user.
        QuestionAnswerer discard({UnsavedChangesQuestion::Discard});
        delete frame_.data();
    }

    void saveWithoutEditsKeepsTheDocument_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("comments, cdata, pi, doctype") << RICH_UTF8;
        QTest::addRow("iso-8859-1, crlf") << LATIN1;
        // The single quotes and the missing declaration would not survive being written anew in
        // the usual form, so this row needs the original bytes to be kept.
        QTest::addRow("bom, no declaration") << QByteArray("\xEF\xBB\xBF<r a='1'>x<!--c--></r>");
    }
    void saveWithoutEditsKeepsTheDocument() {
        QFETCH(QByteArray, bytes);
        const QString file = path("doc.xml");
        QVERIFY(writeBytes(file, bytes));
        const QByteArray before = c14n(file);
        QVERIFY(!before.isEmpty());
        frame_->openPath(file);
        QVERIFY(panel());
        QVERIFY(!panel()->isDirty());
        command("SaveFile");
        // Comparing the content first tells a changed document from one that merely got another
        // layout, which the comparison of bytes then catches.
        QCOMPARE(c14n(file), before);
        QCOMPARE(readBytes(file), bytes);
    }

    void anEditChangesOnlyThatNode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("utf-8") << RICH_UTF8;
        QTest::addRow("iso-8859-1") << LATIN1;
    }
    void anEditChangesOnlyThatNode() {
        QFETCH(QByteArray, bytes);
        const QString file = path("edit.xml");
        QVERIFY(writeBytes(file, bytes));
        QByteArray expected = c14n(file);
        // The ampersand is typed as it is, but appears escaped in the file and in the canonical
        // form. The replacement works for the Latin-1 document too, as its canonical form is
        // UTF-8.
        expected.replace("Bolts", "Nuts &amp; M8");
        frame_->openPath(file);
        retype("Bolts", "Nuts & M8");
        // The edit reaches the document only after the cell editor has committed, so the test
        // waits for the unsaved mark before it saves.
        QTRY_VERIFY(panel()->isDirty());
        command("SaveFile");
        QVERIFY(!panel()->isDirty());
        QCOMPARE(c14n(file), expected);
        if (bytes.contains("ISO-8859-1")) {
            const QByteArray saved = readBytes(file);
            QVERIFY2(saved.contains("cr\xE8me"), saved.constData()); // still one byte a character
            QVERIFY(saved.contains("encoding=\"ISO-8859-1\""));
        }
    }

    // UTF-16 by its mark, and by its declaration alone (no mark), as iconv writes it and xmllint reads
    // it: an unedited save gives the same bytes, an edited one the document in the same form. The text is
    // in the form the editor writes, so the edited file is known byte for byte.
    void utf16DocumentsComeBackInTheirForm_data() {
        QTest::addColumn<QString>("encoding");
        // iconv writes no mark of its own when the byte order is named, so a mark is wanted as a
        // character in the text, and an empty string gives the file without one.
        QTest::addColumn<QString>("mark");
        QTest::addRow("utf-16le with mark") << "UTF-16LE" << QStringLiteral("\uFEFF");
        QTest::addRow("utf-16be with mark") << "UTF-16BE" << QStringLiteral("\uFEFF");
        QTest::addRow("utf-16le by declaration") << "UTF-16LE" << QString();
    }
    void utf16DocumentsComeBackInTheirForm() {
        QFETCH(QString, encoding);
        QFETCH(QString, mark);
        // The last character of the title lies above U+FFFF and takes two UTF-16 units, D83D and
        // DE00, while the others take one. The text has no line end after the root, as the editor
        // writes none there.
        const QString text = mark + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                                                   "<!-- before -->\n"
                                                   "<catalog id=\"7\">\n"
                                                   "  <item>Bolts</item>\n"
                                                   "  <title>gr\u00FC\u00DFe \u20AC \U0001F600</title>\n"
                                                   "</catalog>");
        const QString file = path("wide.xml");
        const QString expectedFile = path("expected.xml");
        const auto iconv = [&](const QString& utf8Text, const QString& to) {
            QVERIFY(writeBytes(to, runTool("iconv", {"-f", "UTF-8", "-t", encoding}, utf8Text.toUtf8())));
        };
        // cmp ends with 0 only if the two files are equal byte for byte.
        const auto same = [](const QString& a, const QString& b) {
            return QProcess::execute(QStringLiteral("cmp"), {a, b}) == 0;
        };
        iconv(text, file);
        // The expected file is made by iconv on its own and never opened in the editor, so a save
        // cannot alter both sides of the comparison.
        iconv(text, expectedFile);
        QVERIFY(!c14n(file).isEmpty()); // a document xmllint accepts
        frame_->openPath(file);
        QVERIFY2(panel(), qPrintable(OpenBoxes::texts().join(u'\n')));
        QVERIFY(node("Bolts"));
        command("SaveFile");
        QVERIFY(same(file, expectedFile));

        retype("Bolts", "Nuts");
        QTRY_VERIFY(panel()->isDirty());
        command("SaveFile");
        QVERIFY(!panel()->isDirty());
        iconv(QString(text).replace(QStringLiteral("Bolts"), QStringLiteral("Nuts")), expectedFile);
        QVERIFY2(same(file, expectedFile), readBytes(file).toHex(' ').constData());
    }

    // An edited document keeps its declaration's standalone flag and its document type declaration,
    // internal subset and place included; the text is in the form the editor writes.
    void editedSaveKeepsDeclarationAndDoctype_data() {
        QTest::addColumn<QString>("text");
        // The comment stands before the document type, so its place among the nodes ahead of the
        // root is tested, not just its text.
        QTest::addRow("standalone yes, internal subset after a comment")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<!-- first -->\n"
               "<!DOCTYPE catalog [\n"
               "  <!ELEMENT catalog (item)>\n"
               "  <!ELEMENT item (#PCDATA)>\n"
               "  <!ENTITY maker \"Acme &amp; Sons\">\n"
               "]>\n"
               "<catalog>\n"
               "  <item>Bolts</item>\n"
               "</catalog>";
        QTest::addRow("standalone no, external type")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
               "<!DOCTYPE catalog SYSTEM \"catalog.dtd\">\n"
               "<catalog>\n"
               "  <item>Bolts</item>\n"
               "</catalog>";
    }
    void editedSaveKeepsDeclarationAndDoctype() {
        QFETCH(QString, text);
        const QString file = path("typed.xml");
        QVERIFY(writeBytes(file, text.toUtf8()));
        frame_->openPath(file);
        QVERIFY(panel());
        retype("Bolts", "Nuts");
        QTRY_VERIFY(panel()->isDirty());
        command("SaveFile");
        QCOMPARE(QString::fromUtf8(readBytes(file)),
                 QString(text).replace(QStringLiteral("Bolts"), QStringLiteral("Nuts")));
        // Saved again after a second edit, the same way.
        retype("Nuts", "Bolts");
        QTRY_VERIFY(panel()->isDirty());
        command("SaveFile");
        QCOMPARE(QString::fromUtf8(readBytes(file)), text);
    }

    void unsafeOrBrokenXmlOpensNoTab_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray laughs = "<?xml version='1.0'?><!DOCTYPE lolz [<!ENTITY lol 'lol'>";
        // Each entity consists of ten references to the one before: lol1 is ten times lol, lol2 a
        // hundred times, and lol9 a thousand million times. Expanded in full, the single reference
        // in the root would take about 3 GB from a file of less than one kilobyte.
        for (int i = 1; i <= 9; ++i) {
            laughs += "<!ENTITY lol" + QByteArray::number(i) + " '";
            for (int k = 0; k < 10; ++k)
                laughs += (i == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(i - 1) + ";");
            laughs += "'>";
        }
        QTest::addRow("billion laughs") << laughs + "]><lolz>&lol9;</lolz>";
        // Resolving this entity would place the content of a local file in the document.
        QTest::addRow("external entity") << QByteArray("<?xml version='1.0'?><!DOCTYPE r [<!ENTITY x SYSTEM "
                                                       "'file:///etc/passwd'>]><r>&x;</r>");
        QTest::addRow("not well-formed") << QByteArray("<r><a></r>");
    }
    void unsafeOrBrokenXmlOpensNoTab() {
        QFETCH(QByteArray, bytes);
        const QString file = path("bad.xml");
        QVERIFY(writeBytes(file, bytes));
        // Boxes left from before are closed, so the text found below can only come from this
        // attempt.
        OpenBoxes::closeAll();
        frame_->openPath(file);
        QVERIFY(frame_->tabs().isEmpty());
        // A refused document leaves no tab behind, so there is nothing to save and the command
        // stays disabled.
        QVERIFY(!menuItem(frame_, "SaveFile")->isEnabled());
        QTRY_VERIFY(OpenBoxes::texts().join("\n").contains("may not be read safely"));
        // The box gives the reason, not the bundle's raw field.
        QVERIFY2(!OpenBoxes::texts().join("\n").contains("{0}"), qPrintable(OpenBoxes::texts().join("\n")));
        QCOMPARE(readBytes(file), bytes);
    }

    void copyTakesTheSelection() {
        QVERIFY(writeBytes(path("copy.xml"), RICH_UTF8));
        frame_->openPath(path("copy.xml"));
        // Clearing the selection leaves the current index as it is; Copy must go by the selection
        // and find nothing.
        panel()->getTree()->clearSelection();
        command("Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString());
        panel()->getTree()->selectionModel()->setCurrentIndex(panel()->getTreeModel()->item(0)->index(),
                                                              QItemSelectionModel::ClearAndSelect);
        attributes()->selectRow(0);
        command("CopyAttribute");
        // The attribute is copied as name and value joined by an equals sign, here from the first
        // row of the root's table.
        QCOMPARE(QApplication::clipboard()->text(), QString("id=7"));
    }

    void printKeepsTheUnsavedMark() {
        QVERIFY(writeBytes(path("print.xml"), RICH_UTF8));
        frame_->openPath(path("print.xml"));
        retype("Bolts", "Washers");
        QTRY_VERIFY(panel()->isDirty());
        // The printed text comes from the document in memory, since the file on disk still says
        // Bolts.
        QVERIFY(frame_->printText().contains("Washers"));
        QVERIFY(panel()->isDirty());
        // Cancel has to stop the closing: the question comes exactly once and the tab stays open.
        QuestionAnswerer answerer({UnsavedChangesQuestion::Cancel});
        command("CloseFile");
        QCOMPARE(answerer.asked(), 1);
        QCOMPARE(frame_->tabs().size(), 1);
    }

    void saveAsAsksBeforeOverwriting() {
        QVERIFY(writeBytes(path("a.xml"), RICH_UTF8));
        QVERIFY(writeBytes(path("b.xml"), "<other/>"));
        frame_->openPath(path("a.xml"));
        frame_->saveAsChosen(path("b.xml"));
        OptionPaneDialog* question = OpenBoxes::waitFor();
        QVERIFY(question);
        QVERIFY(OpenBoxes::text(question).contains("already exists"));
        OpenBoxes::answerAll(1); // No
        // After No, both the existing file and the document's own path are unchanged, so a later
        // save still goes to the first file.
        QCOMPARE(readBytes(path("b.xml")), QByteArray("<other/>"));
        QCOMPARE(panel()->getCompleteFileName(), path("a.xml"));

        frame_->saveAsChosen(path("b.xml"));
        QVERIFY(OpenBoxes::waitFor());
        OpenBoxes::answerAll(0); // Yes
        QTRY_COMPARE(readBytes(path("b.xml")), RICH_UTF8);
        // The window title follows the new path, while the tab keeps the title it was opened with.
        QCOMPARE(frame_->windowTitle(), path("b.xml"));
        QCOMPARE(frame_->tabs().first()->getTitleText(), QString("a.xml"));
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("b.xml"));

        // The directory does not exist, so writing fails. The title and the recent files must
        // change only after a successful save, and they still name the last good path.
        QVERIFY(!frame_->doSaveAsWork(path("no/such/dir/c.xml")));
        QCOMPARE(frame_->windowTitle(), path("b.xml"));
        QCOMPARE(frame_->preferences().getRecentFiles().first(), path("b.xml"));
    }

    void commandsFollowTheOpenFiles() {
        QVERIFY(!menuItem(frame_, "ExpandAll")->isEnabled());
        QVERIFY(!toolBarButton(frame_, "CollapseAll")->isEnabled());
        QVERIFY(writeBytes(path("one.xml"), RICH_UTF8));
        frame_->openPath(path("one.xml"));
        QVERIFY(menuItem(frame_, "ExpandAll")->isEnabled());
        QVERIFY(toolBarButton(frame_, "EditElement")->isEnabled()); // the root is selected
        command("CloseFile");
        // With the last tab closed no panel remains for the commands to act on, so menu and tool
        // bar go back to disabled together and the title loses the path.
        QVERIFY(!menuItem(frame_, "EditElement")->isEnabled());
        QVERIFY(!toolBarButton(frame_, "AddAttribute")->isEnabled());
        QCOMPARE(frame_->windowTitle(), QString("XML Editor v3.0.0"));
    }
};

TOLVEX_TEST_MAIN_GUI(XMLEditorFrameGuiTest)
#include "XMLEditorFrameGuiTest.moc"
