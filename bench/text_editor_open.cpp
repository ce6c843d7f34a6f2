// Opening large files in the text editor, next to a bare QPlainTextEdit given the same decoded text in
// the same run: a 100 MB file of 1,000,000 lines and a 10 MB file of one line. Times until the document
// is complete and until its first screen is painted; the resident memory the open document added, per
// byte of the file.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "WindowSettle.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/te/TextEditorTextArea.h"
#include "utils/handlers/TextFileCodec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// Both times count from the same start, so firstScreenMs includes loadedMs. The growth is a
// difference in bytes and can be negative.
struct Times {
    double loadedMs = 0;
    double firstScreenMs = 0;
    qint64 residentGrowth = 0;
};

// The text arrives decoded and is resident before the first memory reading, so neither decoding
// nor the caller's copy is counted.
Times bare(const QString& text) {
    Times t;
    QPlainTextEdit edit;
    edit.resize(600, 700);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.show();
    bench::settle();
    const qint64 before = bench::residentBytes();
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text);
    t.loadedMs = timer.nsecsElapsed() / 1e6;
    bench::waitForPaint(edit.viewport());
    t.firstScreenMs = timer.nsecsElapsed() / 1e6;
    t.residentGrowth = bench::residentBytes() - before;
    return t;
}

// The frame is built and settled before the clock starts; reading and decoding the file fall
// inside the timing, unlike in bare.
Times ours(const QString& path) {
    Times t;
    auto* frame = new TextEditorFrame();
    bench::settle();
    const qint64 before = bench::residentBytes();
    QElapsedTimer timer;
    timer.start();
    frame->openPath(path);
    t.loadedMs = timer.nsecsElapsed() / 1e6;
    bench::waitForPaint(frame->currentArea()->viewport());
    t.firstScreenMs = timer.nsecsElapsed() / 1e6;
    t.residentGrowth = bench::residentBytes() - before;
    if (frame->currentArea()->document()->blockCount() < 1)
        bench::say(QStringLiteral("  the document is empty: the open failed"));
    // Deleted only after the memory reading, while the document still counted.
    delete frame;
    bench::settle();
    return t;
}

void run(const QString& what, const QString& path, qint64 size) {
    QString text = TextFileCodec::read(path).text;
    const Times peer = bare(text);
    // Drops the decoded copy, about 200 MB of UTF-16 for the 100 MB file, so it isn't held while
    // the editor loads its own.
    text = QString();
    bench::settle();
    const Times mine = ours(path);
    bench::say(what);
    bench::say(QStringLiteral("  document complete: text editor %1 ms (read, decode, load), bare setPlainText %2 ms; "
                              "ratio %3")
                   .arg(mine.loadedMs, 0, 'f', 0)
                   .arg(peer.loadedMs, 0, 'f', 0)
                   .arg(mine.loadedMs / peer.loadedMs, 0, 'f', 2));
    // A ratio above 1 means the editor is slower: 1500 ms against 1000 ms prints 1.50.
    bench::say(QStringLiteral("  first screen:      text editor %1 ms, bare setPlainText %2 ms; ratio %3")
                   .arg(mine.firstScreenMs, 0, 'f', 0)
                   .arg(peer.firstScreenMs, 0, 'f', 0)
                   .arg(mine.firstScreenMs / peer.firstScreenMs, 0, 'f', 2));
    // For the 100 MB file, a growth of 250,000,000 bytes prints 2.50.
    bench::say(QStringLiteral("  resident memory per file byte: text editor %1, bare setPlainText %2")
                   .arg(double(mine.residentGrowth) / double(size), 0, 'f', 2)
                   .arg(double(peer.residentGrowth) / double(size), 0, 'f', 2));
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin when constructed. A platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());

    const QString many = dir.filePath("million-lines.txt");
    {
        // The block frees this 100 MB buffer before anything is measured.
        QByteArray data;
        data.reserve(100'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            QByteArray line = "line " + QByteArray::number(i).rightJustified(7, '0') + " sensor/line-" +
                              QByteArray::number(i % 9) + "/temperature ";
            // Pads each line to 99 bytes, 100 with the newline: the text before the padding is 39
            // bytes, so 60 x are added. Seven digits hold the largest index, 999,999, and i % 9
            // stays one digit, so the length is constant.
            line += QByteArray(99 - line.size(), 'x');
            data += line + '\n';
        }
        bench::writeFile(many, data);
    }
    const QString single = dir.filePath("one-line.txt");
    // No newline is written, so the whole file is a single line.
    bench::writeFile(single, QByteArray(10'000'000, 'y'));

    // The size passed is only the divisor for memory per byte and must match what was written
    // above.
    run(QStringLiteral("100 MB, 1,000,000 lines"), many, 100'000'000);
    run(QStringLiteral("10 MB, one line"), single, 10'000'000);
    return 0;
}
