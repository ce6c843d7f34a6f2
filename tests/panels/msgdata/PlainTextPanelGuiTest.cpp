/*
 * Drives the plain text payload panel through its real text area and checks that bytes survive the
 * trip into text and back. A payload goes in through setMessageData() or a file, edits arrive as
 * key events, and getMessageData() has to return the loaded bytes except where the user changed
 * them. Along the way the tests watch the dirty flag and count calls of the change callback, since
 * loading a payload must not look like an edit while typing must.
 */
#include "panels/msgdata/JSONViewerPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

using tolvex::test::allByteValues;

namespace {

// Moves the cursor to the end first, so the typed text is appended to whatever was loaded. Key
// events take the same way through the area as a user's typing, unlike setting its text directly.
void type(MsgPanelAbstract& panel, const QString& text) {
    MyJTextArea* area = panel.getMyJPanelForJTA()->getMyJTA();
    QTextCursor cursor = area->textCursor();
    cursor.movePosition(QTextCursor::End);
    area->setTextCursor(cursor);
    QTest::keyClicks(area, text);
}

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(LanguageBundle::MAIN);
}
} // namespace

class PlainTextPanelGuiTest : public QObject {
    Q_OBJECT

private slots:
    void unEditedPayloadComesBackByteForByte_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("ascii") << QByteArray("hello");
        QTest::newRow("accented utf-8") << QString::fromUtf8("Grüße, €5 中文").toUtf8();
        // These bytes cannot be decoded as UTF-8, so a decode and encode round trip would lose
        // them. The blank after \x80 also ends the escape, which would otherwise swallow the hex
        // digits "abc".
        QTest::newRow("not utf-8") << QByteArray("\xff\xfe\x80 abc", 7);
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd");
        QTest::newRow("all byte values") << allByteValues();
        QTest::newRow("empty") << QByteArray();
    }
    void unEditedPayloadComesBackByteForByte() {
        QFETCH(QByteArray, payload);
        int notified = 0;
        PlainTextPanel panel([&] { ++notified; }, labels());
        panel.setMessageData(payload);
        QCOMPARE(panel.getMessageData(), payload);
        QVERIFY(!panel.isDirty());
        QCOMPARE(notified, 0);
    }

    void typingMarksDirtyAndEncodesByThePayloadRule_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // The payload is the two bytes C3 A9, valid UTF-8, so the edited text is encoded as UTF-8
        // again: C3 A9 78.
        QTest::newRow("utf-8 stays utf-8") << QString::fromUtf8("é").toUtf8() << QString::fromUtf8("éx").toUtf8();
        // E9 FF is not valid UTF-8, so each byte stands for one character and is written back as
        // one byte: E9 FF 78. Encoding as UTF-8 would give five bytes.
        QTest::newRow("one byte per character") << QByteArray("\xe9\xff", 2) << QByteArray("\xe9\xffx", 3);
        QTest::newRow("empty") << QByteArray() << QByteArray("x");
    }
    void typingMarksDirtyAndEncodesByThePayloadRule() {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        int notified = 0;
        PlainTextPanel panel([&] { ++notified; }, labels());
        panel.show();
        panel.setMessageData(payload);
        type(panel, QStringLiteral("x"));
        QVERIFY(panel.isDirty());
        // One keystroke may raise more than one notification, so no exact number is required.
        QVERIFY(notified >= 1);
        QCOMPARE(panel.getMessageData(), expected);
    }

    // The text area keeps only line breaks: an edit on one line keeps every other line's own end, and
    // edits undone give back the bytes that were loaded.
    void editsKeepOtherLinesEndsAndUndoGivesTheBytesBack_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("edited");
        QTest::newRow("cr lf, lf and cr")
            << QByteArray("one\r\ntwo\nthree\rfour") << 2 << QByteArray("one\r\ntwo\nXthree\rfour");
        QTest::newRow("last line") << QByteArray("a\r\nb") << 1 << QByteArray("a\r\nXb");
        QTest::newRow("binary") << allByteValues() << 1 << QByteArray(allByteValues()).insert(11, 'X');
        // U+2029 starts a new block in a text document while U+2028 stays inside one. The blocks
        // are thus a-b, c and d, which makes "d" number 2. Both separators must come back as
        // themselves, not as line feeds.
        QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\u2028b\u2029c\nd").toUtf8() << 2
                                                       << QString::fromUtf8("a\u2028b\u2029c\nXd").toUtf8();
    }
    void editsKeepOtherLinesEndsAndUndoGivesTheBytesBack() {
        QFETCH(QByteArray, payload);
        QFETCH(int, line);
        QFETCH(QByteArray, edited);
        // A null callback is allowed: the edits below must work with nobody to notify.
        PlainTextPanel panel(nullptr, labels());
        panel.show();
        panel.setMessageData(payload);
        MyJTextArea* area = panel.getMyJPanelForJTA()->getMyJTA();
        area->setFocus();
        area->setTextCursor(QTextCursor(area->document()->findBlockByNumber(line)));
        QTest::keyClicks(area, "X");
        QCOMPARE(panel.getMessageData(), edited);
        // Return splits the line behind the X and Backspace joins it again. The bytes must equal
        // those before the split, so the line's original end has to stay with it through both
        // steps.
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClick(area, Qt::Key_Backspace);
        QCOMPARE(panel.getMessageData(), edited);
        // Three steps are undone, newest first: the Backspace, the Return and the X.
        QVERIFY(area->myUndo() && area->myUndo() && area->myUndo());
        QCOMPARE(panel.getMessageData(), payload);
        QVERIFY(!area->myUndo()); // loading is no edit to undo
        QCOMPARE(panel.getMessageData(), payload);
        area->selectAll();
        QTest::keyClick(area, Qt::Key_Delete);
        QCOMPARE(panel.getMessageData(), QByteArray());
        // Clearing the area is a single step, and undoing it must bring back the original line
        // ends too, although the text had been removed completely.
        QVERIFY(area->myUndo());
        QCOMPARE(panel.getMessageData(), payload);
    }

    void defaultValuesAfterLoadingCountAsChange() {
        int notified = 0;
        PlainTextPanel panel([&] { ++notified; }, labels());
        panel.setDefaultValues(); // not yet watching
        QCOMPARE(notified, 0);
        panel.setMessageData("payload");
        panel.setDefaultValues();
        QVERIFY(notified >= 1);
        QVERIFY(panel.isDirty());
        QCOMPARE(panel.getMessageData(), QByteArray());
    }

    void typingIntoAFreshPanelCounts() {
        int notified = 0;
        PlainTextPanel panel([&] { ++notified; }, labels());
        panel.show();
        // No payload is loaded in this test, yet edits made after setDefaultValues() must be
        // reported.
        panel.setDefaultValues();
        type(panel, QStringLiteral("new"));
        QVERIFY(notified >= 1);
        QCOMPARE(panel.getMessageData(), QByteArray("new"));
    }

    void loadedFileBecomesThePayloadExactly() {
        QTemporaryDir dir;
        QFile file(dir.filePath("payload.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(allByteValues());
        // Closing writes out QFile's buffer, so the panel later reads the complete file.
        file.close();
        int notified = 0;
        PlainTextPanel panel([&] { ++notified; }, labels());
        panel.setMessageData("replaced");
        // The text area's own load path (popup menu and dialog commands) hands the file to the panel.
        QVERIFY(panel.getMyJPanelForJTA()->loadFile(file.fileName()));
        // Loading a file replaces the payload in one go and counts as one change, unlike
        // setMessageData(), which notifies nobody.
        QCOMPARE(notified, 1);
        QVERIFY(panel.isDirty());
        QCOMPARE(panel.getMessageData(), allByteValues());
        // A failed load returns false and must leave the current payload alone.
        QVERIFY(!panel.getMyJPanelForJTA()->loadFile(dir.filePath("missing.bin")));
        QCOMPARE(panel.getMessageData(), allByteValues());
    }

    void jsonPanelHasNoPopupMenu() {
        JSONViewerPanel json(nullptr, labels());
        PlainTextPanel text(nullptr, labels());
        QCOMPARE(json.getMyJPanelForJTA()->getMyJTA()->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(text.getMyJPanelForJTA()->getMyJTA()->contextMenuPolicy() != Qt::NoContextMenu);
    }
};

TOLVEX_TEST_MAIN_GUI(PlainTextPanelGuiTest)
#include "PlainTextPanelGuiTest.moc"
