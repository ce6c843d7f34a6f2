// The main window's clipboard: copied messages stay with their bytes while the system clipboard
// changes hands; reading the system clipboard warns when it holds no text.
#include "app/MainTableFrame.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace tolvex::test;

// Each test drives a real main window against the clipboard that the whole process shares, while
// RecordingBoxes collects the boxes shown. The window's message list and the system clipboard's
// text are checked separately, since a foreign copy replaces only the text.
class MainTableFrameClipboardGuiTest : public QObject {
    Q_OBJECT

private slots:
    void copiedMessagesOutliveTheSystemClipboard() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        QVERIFY(frame.isInternalClipboardEmpty());
        // The explicit length keeps all three bytes: without it the array would end at the leading
        // zero and be empty. 0xfe is never valid UTF-8, so a detour through text would show too.
        const QByteArray bytes("\x00\x01\xfe", 3);
        auto message =
            std::make_shared<MyMqttMessage>("t", bytes, 2, true, 0, false, "UTC", QDateTime::currentDateTimeUtc());
        frame.setclipboard({message}, "shown text");
        QVERIFY(!frame.isInternalClipboardEmpty());
        QVERIFY(frame.ownsClipboard());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("shown text"));
        QCOMPARE(frame.getClipboard(), std::optional<QString>("shown text"));

        QGuiApplication::clipboard()->setText("someone else");
        QVERIFY(!frame.ownsClipboard());
        QCOMPARE(frame.getInternalClipboard().size(), 1);
        QCOMPARE(frame.getInternalClipboard().first()->getPayload(), bytes);
        QCOMPARE(frame.getClipboard(), std::optional<QString>("someone else"));

        // The next copy replaces the list.
        frame.setclipboard({message, message}, "twice");
        // Two, not three: the earlier entry is gone, and the same message given twice counts
        // twice.
        QCOMPARE(frame.getInternalClipboard().size(), 2);
        QVERIFY(frame.ownsClipboard());
        QCOMPARE(boxes.texts(), QStringList());
    }

    void clipboardWithoutText_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << QString() << "Nothing to paste. The clipboard is empty.";
        QTest::newRow("empty text") << "text/plain"
                                    << "Nothing to paste. The clipboard is empty.";
        QTest::newRow("picture") << "image/png"
                                 << "The clipboard holds no text that can be pasted. Expected format: text/plain";
    }
    void clipboardWithoutText() {
        QFETCH(QString, format);
        QFETCH(QString, warning);
        RecordingBoxes boxes;
        MainTableFrame frame;
        // Text left by an earlier test would otherwise still be there, and the "empty" row puts
        // nothing in its place.
        QGuiApplication::clipboard()->clear();
        if (!format.isEmpty()) {
            auto* data = new QMimeData;
            data->setData(format, format == "text/plain" ? QByteArray() : QByteArray("\x89PNG", 4));
            // The clipboard takes ownership of the data, so it must not be deleted here.
            QGuiApplication::clipboard()->setMimeData(data);
        }
        // No value at all, as distinct from an empty string, even in the "empty text" row where
        // text/plain is offered with zero bytes.
        QCOMPARE(frame.getClipboard(), std::nullopt);
        QCOMPARE(boxes.texts(), QStringList{warning});
        QCOMPARE(boxes.messages().first().title, QStringLiteral("Warning"));
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameClipboardGuiTest)
#include "MainTableFrameClipboardGuiTest.moc"
