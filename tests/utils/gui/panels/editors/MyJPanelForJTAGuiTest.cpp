/*
 * Drives a MyJPanelForJTA through its public calls and checks the text area, the files on disk and
 * the message boxes that result. A test builds its own QDialog parent and panel, sends commands as
 * ActionEvent strings or calls loadFile and saveFile directly, then reads the outcome back. Boxes
 * are still open when those calls return, so takeBoxes gathers and answers them afterwards through
 * the parent dialog. Files live in one temporary folder shared by the tests, written and read as
 * raw bytes so that encodings and line ends can be compared exactly.
 */
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

using tolvex::test::namedChild;

// QTest runs the private slots as tests; a slot whose name ends in _data fills the rows for the
// slot it is named after. The helpers above them are plain methods, so they are not run as tests.
class MyJPanelForJTAGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LanguageBundle::Ptr labels_ = LanguageBundle::load(LanguageBundle::MAIN);

    // Replaces whatever the file held. The local QFile closes on return, which flushes the bytes
    // before a caller passes the returned path to the panel.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Returns one "title: message" string for a visible box and answers it with 0. Hidden boxes
    // may still be children of the parent, so the visibility check keeps them out of a later
    // call's count.
    static QStringList takeBoxes(QWidget* parent) {
        QStringList texts;
        for (OptionPaneDialog* box : parent->findChildren<OptionPaneDialog*>())
            if (box->isVisible()) {
                texts << box->windowTitle() + ": " +
                             tolvex::test::namedChild<QLabel>(box, OptionPaneDialog::MESSAGE_NAME)->text();
                box->answer(0);
            }
        return texts;
    }
    static QStringList menuCommands(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? "-" : a->property("actionCommand").toString());
        return out;
    }

private slots:
    void roundTrips_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed"); // appended before saving
        QTest::addColumn<QByteArray>("saved");
        // The emoji lies outside the Basic Multilingual Plane, so it takes two QChars in memory
        // and four bytes in the file.
        const QByteArray utf8 = QString::fromUtf8("Grüße, Ωμέγα, 中文, \U0001F600\nzweite Zeile\n").toUtf8();
        QTest::newRow("UTF-8 with non-Latin characters") << utf8 << "" << utf8;
        QTest::newRow("CRLF file") << QByteArray("one\r\ntwo\r\n") << "" << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("LF file") << QByteArray("one\ntwo\n") << "" << QByteArray("one\ntwo\n");
        // The byte E9 followed by a line feed is not valid UTF-8, so these bytes can't be read
        // back as UTF-8 text.
        QTest::newRow("Latin-1 file stays Latin-1") << QByteArray("caf\xe9\n") << "" << QByteArray("caf\xe9\n");
        // Latin-1 has no ж, so the whole file has to change encoding: é grows from the one byte E9
        // to the two bytes C3 A9.
        QTest::newRow("Latin-1 file that can no longer hold the text")
            << QByteArray("caf\xe9\n") << QString::fromUtf8("ж") << QString::fromUtf8("café\nж").toUtf8();
        // The text ends without a line break and must be saved that way, while the existing break
        // stays CRLF.
        QTest::newRow("CRLF file with a line added") << QByteArray("a\r\n") << "b" << QByteArray("a\r\nb");
    }

    void roundTrips() {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        QDialog parent;
        MyJPanelForJTA panel(false, true, true, labels_, "tolvex/test/Panel", &parent);
        const QString in = write(QString("in_%1").arg(QTest::currentDataTag()), file);
        QVERIFY(panel.loadFile(in));
        MyJTextArea* area = panel.getMyJTA();
        // Nothing is selected with the caret at the end, so replaceSelection appends; with nothing
        // typed it leaves the text as loaded.
        area->setCaretPosition(int(area->getDocumentText().size()));
        area->replaceSelection(typed);
        const QString out = dir_.filePath(QString("out_%1").arg(QTest::currentDataTag()));
        // The target already holds 42 bytes. The LF row saves just 8, so a save that failed to
        // truncate would leave the old tail behind and break the comparison.
        write(QString("out_%1").arg(QTest::currentDataTag()), "an older, longer content that must go away");
        QVERIFY(panel.saveFile(out));
        QCOMPARE(read(out), saved);
        QCOMPARE(takeBoxes(&parent), QStringList{"Success: File successfully saved."});
    }

    void loadReplacesTheSelectionAndKeepsTheCaret() {
        QDialog parent;
        MyJPanelForJTA panel(false, false, false, labels_, "tolvex/test/Panel", &parent);
        MyJTextArea* area = panel.getMyJTA();
        area->setText("0123456789");
        // The end is exclusive: "234" is selected and gives way to "ab" plus a line break,
        // although the file itself has none.
        area->select(2, 5);
        QVERIFY(panel.loadFile(write("ab", "ab")));
        QCOMPARE(area->getText(), QString("01ab\n56789"));
        QCOMPARE(area->getCaretPosition(), 5); // where it was before loading
        area->setText("xyz");
        area->setOvertypeMode(true);
        area->setCaretPosition(1);
        QVERIFY(panel.loadFile(write("ab", "ab")));
        QCOMPARE(area->getText(), QString("xab\nz")); // one character replaced by the whole file
    }

    void failedLoadAndSaveShowTheirError() {
        QDialog parent;
        MyJPanelForJTA panel(false, false, false, labels_, "tolvex/test/Panel", &parent);
        panel.getMyJTA()->setText("kept");
        // The folder "missing" is never created, so reading fails here and writing fails below,
        // where a missing file alone would simply be created.
        QVERIFY(!panel.loadFile(dir_.filePath("missing/none.txt")));
        QCOMPARE(panel.getMyJTA()->getText(), QString("kept"));
        QStringList boxes = takeBoxes(&parent);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Error: readFile: Exception: "), qPrintable(boxes[0]));
        QVERIFY(!panel.saveFile(dir_.filePath("missing/none.txt")));
        boxes = takeBoxes(&parent);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Error: HandleSaveToDisk: Exception: "), qPrintable(boxes[0]));
    }

    void menusByMode_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("editable") << false
                                  << QStringList{"Cut", "Copy", "Paste", "-", "Find", "-", "LoadFile", "SaveFile"};
        QTest::newRow("read-only") << true << QStringList{"Copy", "-", "Find", "-", "SaveFile"};
    }

    void menusByMode() {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, commands);
        QDialog parent;
        MyJPanelForJTA panel(readOnly, false, true, labels_, "tolvex/test/Panel", &parent);
        QCOMPARE(menuCommands(namedChild<QMenu>(&panel, MyJPanelForJTA::POPUP_NAME)), commands);
        panel.getMyJTA()->setText("abc");
        panel.getMyJTA()->select(0, 3);
        QApplication::clipboard()->setText("PASTED");
        // Commands go straight to the panel, not through its menu. The read-only row therefore
        // checks that Paste, Cut and LoadFile are refused by the panel itself and not just left
        // out of the menu.
        panel.actionPerformed(ActionEvent(nullptr, "Paste"));
        panel.actionPerformed(ActionEvent(nullptr, "Cut"));
        QCOMPARE(panel.getMyJTA()->getText(),
                 readOnly ? QString("abc") : QString("PASTED")); // a cut of nothing changes nothing
        panel.actionPerformed(ActionEvent(nullptr, "LoadFile"));
        // The chooser is created as a descendant of the parent dialog, so its presence there shows
        // whether LoadFile was carried out.
        QCOMPARE(parent.findChild<ShowFileChooserDialog*>() != nullptr, !readOnly);
    }

    void toolbarCommands() {
        QDialog parent;
        MyJPanelForJTA panel(false, true, true, labels_, "tolvex/test/Panel", &parent);
        MyJTextArea* area = panel.getMyJTA();
        area->setText("hello");
        panel.actionPerformed(ActionEvent(nullptr, "Wrap"));
        QVERIFY(area->getLineWrap());
        QVERIFY(namedChild<QLabel>(&panel, MyJPanelForJTA::STATUS_LINE_NAME)->text().contains("Wrap Text=On"));
        panel.actionPerformed(ActionEvent(nullptr, "SelectAll"));
        QCOMPARE(area->getSelectedText(), QString("hello"));
        // Dropping the selection also moves the caret to 0, which is why the X below lands in
        // front of "hello" and doesn't replace it.
        panel.actionPerformed(ActionEvent(nullptr, "UnselectAll"));
        QCOMPARE(area->getCaretPosition(), 0);
        QCOMPARE(area->getSelectedText(), QString());
        area->replaceSelection("X");
        panel.actionPerformed(ActionEvent(nullptr, "Undo"));
        QCOMPARE(area->getText(), QString("hello"));
        panel.actionPerformed(ActionEvent(nullptr, "Redo"));
        QCOMPARE(area->getText(), QString("Xhello"));
        panel.actionPerformed(ActionEvent(nullptr, "NoSuchCommand")); // only printed
        QCOMPARE(area->getText(), QString("Xhello"));
    }

    void findDialogIsReused() {
        QDialog parent;
        parent.show();
        MyJPanelForJTA panel(false, false, false, labels_, "tolvex/test/Panel", &parent);
        panel.actionPerformed(ActionEvent(nullptr, "Replace"));
        // A QPointer turns null if the dialog is deleted, so the later comparison can't match a
        // stale address.
        QPointer<FindReplaceDialog> first = parent.findChild<FindReplaceDialog*>();
        QVERIFY(first && first->isVisible());
        QCOMPARE(tolvex::test::namedChild<QTabWidget>(first, FindReplaceDialog::TABS_NAME)->currentIndex(), 1);
        // Closes the dialog between the two commands; Find must then bring back the same object,
        // switched from tab 1 to tab 0.
        first->dialogCleanUp();
        panel.actionPerformed(ActionEvent(nullptr, "Find"));
        QCOMPARE(parent.findChild<FindReplaceDialog*>(), first.data());
        QCOMPARE(tolvex::test::namedChild<QTabWidget>(first, FindReplaceDialog::TABS_NAME)->currentIndex(), 0);
        QVERIFY(first->isVisible());
    }
};

// The .moc file included below supplies the meta-object code for the Q_OBJECT class declared in
// this source file; without it the program would not link.
TOLVEX_TEST_MAIN_GUI(MyJPanelForJTAGuiTest)
#include "MyJPanelForJTAGuiTest.moc"
