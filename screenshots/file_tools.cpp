// The file tools: the text editor with two files open, its font chooser, the tail window following a
// growing log, and both windows empty with their logos.
#include "filetools/dialogs/FontDialog.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/te/TextEditorTextArea.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/tf/TailFileTextArea.h"
#include "support/Screenshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>

namespace {

// Writes sample files into a temporary directory and saves pictures of the text editor, its font
// dialog and the tail window working on them. Each window is first pictured empty and deleted,
// then opened afresh with files. For the tail window the order matters: the log is written, opened
// and only then extended, so that there is growth to follow. The result is the number of pictures
// that failed.
void put(const QString& path, const QByteArray& bytes, bool append = false) {
    QFile file(path);
    // No text flag is set, so line ends reach the file exactly as given. The bar binds tighter
    // than the conditional, so Truncate applies only when not appending.
    if (file.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Each line depends on i alone, so a second call can continue the first. For i = 40 the minute is
// 50, the second 00, the sensor line-2 and the temperature 20.5 + 5 * 0.3 = 22.0. The minute stays
// within 10 to 59. The literal is split before the C because that letter would otherwise be read
// as part of the hex escape.
QByteArray logLines(int from, int count) {
    QByteArray lines;
    for (int i = from; i < from + count; ++i)
        lines += "2026-12-27 06:" + QByteArray::number(10 + i % 50) + ":0" + QByteArray::number(i % 10) +
                 " INFO  sensor/line-" + QByteArray::number(1 + i % 3) +
                 "/temperature = " + QByteArray::number(20.5 + (i % 7) * 0.3, 'f', 1) +
                 " \xC2\xB0"
                 "C (qos 1, retained)\n";
    return lines;
}

} // namespace

static int shoot() {
    int failures = 0;
    QTemporaryDir dir;

    auto* empty = new TextEditorFrame();
    failures += !tolvex::shot::save(empty, QStringLiteral("text_editor_empty"));
    delete empty;

    const QString config = dir.filePath("broker.properties");
    // This file has CRLF line ends and a two-byte UTF-8 character, while the notes use plain LF
    // and ASCII.
    put(config, "# Broker profile exported for the line-2 test bench\r\n"
                "host=line-2.factory.example\r\nport=8883\r\nprotocol=MQTT 5.0\r\n"
                "tls=true\r\nclientId=bench-\xC3\xA9tage-2\r\nkeepAlive=60\r\n"
                "topics=sensor/+/temperature, sensor/+/humidity\r\n");
    const QString readme = dir.filePath("notes.txt");
    put(readme, "Night shift notes\n\nLine 2 restarted at 03:10; retained messages were kept.\n");
    auto* editor = new TextEditorFrame();
    editor->openPath(readme);
    editor->openPath(config);
    TextEditorTextArea* area = editor->currentArea();
    // Block numbers start at 0, so 3 is the fourth line, the one with the protocol; the cursor
    // goes to its end.
    QTextCursor cursor(area->document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    area->setTextCursor(cursor);
    failures += !tolvex::shot::save(editor, QStringLiteral("text_editor_two_tabs"));

    auto* font = new FontDialog(area, editor);
    failures += !tolvex::shot::save(font, QStringLiteral("font_chooser"));
    // Called while the editor and the text area given to the dialog still exist.
    font->dialogCleanUp();
    delete editor;

    auto* emptyTail = new TailFileFrame();
    failures += !tolvex::shot::save(emptyTail, QStringLiteral("tail_file_empty"));
    delete emptyTail;

    const QString log = dir.filePath("broker.log");
    put(log, logLines(0, 40));
    auto* tail = new TailFileFrame();
    tail->openPath(log);
    put(log, logLines(40, 3), true);
    // Polls by hand, so the three appended lines are picked up without waiting for a timer.
    tail->currentArea()->pollOnce();
    failures += !tolvex::shot::save(tail, QStringLiteral("tail_file_following"));
    delete tail;
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
