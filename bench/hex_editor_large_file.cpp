// The hex editor on a 100 MB file of mixed bytes with one match at its very end: time to open it (until
// the table is painted), to scroll to the end, and for Find Next from the start to that match, each next
// to grep on the same file in the same run (grep -c reads it whole; grep -obUaP finds the match's
// offset); and the resident memory the open, scrolled and searched file added, per byte of the file.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "WindowSettle.h"
#include "filetools/he/HexEditorFrame.h"
#include "support/NamedChild.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

using tolvex::test::namedChild;

namespace {

// Nineteen plain ASCII bytes with no regular expression operator among them, so grep -P takes them
// literally, and with letters, so the any-case searches have something to fold.
const QByteArray NEEDLE = "retained/line-2/END";

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

// The offset grep reports for the needle, and the time it took; options -obUaP, or -obUaPi for any case.
qint64 grepOffset(const QString& file, qint64& ns, const QString& options = QStringLiteral("-obUaP")) {
    QProcess grep;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale makes grep take each byte as one character, so the mixed bytes need not form
    // valid UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(env);
    // The clock starts before the process does, so grep's launch is part of its time, as it is for
    // a user.
    QElapsedTimer timer;
    timer.start();
    grep.start(QStringLiteral("grep"), {options, QString::fromLatin1(NEEDLE), file});
    grep.waitForFinished(600000);
    ns = timer.nsecsElapsed();
    const QByteArray out = grep.readAllStandardOutput();
    // With -b and -o grep prints offset, colon, match: "99999981:retained..." is cut at the first
    // colon and gives 99999981. Empty output, from no match or a failed start, gives 0.
    return out.left(out.indexOf(':')).toLongLong();
}

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen while QApplication is constructed, so the default has to be in the
    // environment before that; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());

    const QString file = dir.filePath("large.bin");
    const qint64 size = 100'000'000;
    {
        // The buffer lives only in this block, so it is gone before the memory baseline is taken.
        // It can start uninitialized because the loop writes every byte.
        QByteArray data(size, Qt::Uninitialized);
        // A fixed seed gives the same file on every run. It must not be zero, because the shifts
        // and XORs below would then yield zero for ever.
        quint32 x = 2463534242u;
        for (qint64 i = 0; i < size; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            data[i] = char(x & 0xFF);
        }
        // Replacing as many bytes as are inserted keeps the size, so the needle starts at
        // 100,000,000 - 19 = 99,999,981.
        data.replace(size - NEEDLE.size(), NEEDLE.size(), NEEDLE);
        bench::writeFile(file, data);
    }
    bench::settle();

    const qint64 grepCountNs = bench::timeProcess(QStringLiteral("grep"),
                                                  {QStringLiteral("-c"), QString::fromLatin1(NEEDLE), file}, QString());
    qint64 grepFindNs = 0;
    const qint64 expected = grepOffset(file, grepFindNs);
    qint64 grepAnyCaseNs = 0;
    const qint64 expectedAnyCase = grepOffset(file, grepAnyCaseNs, QStringLiteral("-obUaPi"));

    auto* frame = new HexEditorFrame();
    bench::settle();
    // Taken once the empty frame has settled, so the window's own memory is not charged to the
    // file.
    const qint64 before = bench::residentBytes();
    QElapsedTimer timer;
    timer.start();
    frame->openPath(file);
    HexEditorPanel* panel = frame->currentHexPanel();
    if (!panel) {
        bench::say(QStringLiteral("the file did not open"));
        return 1;
    }
    HexTable* table = panel->getHexTable();
    // The table is a scroll area and draws its rows on the viewport, so that is the widget whose
    // paint ends the measurement.
    bench::waitForPaint(table->viewport());
    const qint64 openNs = timer.nsecsElapsed();

    timer.restart();
    table->scrollToBottom();
    bench::waitForPaint(table->viewport());
    const qint64 scrollNs = timer.nsecsElapsed();
    const bool atEnd = table->verticalScrollBar()->value() == table->verticalScrollBar()->maximum();

    // Opens the dialog through the frame's Find command and fills it in before the clock restarts,
    // so only the click on the Find button is timed. The dialog is dismissed after the time is
    // read.
    const auto findNext = [&](bool caseSensitive) {
        frame->actionPerformed(ActionEvent(nullptr, QStringLiteral("Find")));
        FindDialog* find = panel->getFindDialog();
        namedChild<QLineEdit>(find, "dialog.findwhat")->setText(QString::fromLatin1(NEEDLE));
        namedChild<QCheckBox>(find, "dialog.findcasesensitive")->setChecked(caseSensitive);
        timer.restart();
        tolvex::test::namedChild<MyJButtonWithImage>(find, "Find")->click();
        const qint64 ns = timer.nsecsElapsed();
        find->handleCancelButton();
        return ns;
    };
    const qint64 findNs = findNext(true);
    // Read before the second search, which reports through the same panel position.
    const qint64 found = panel->getCurrentFindPosition();
    const qint64 findAnyCaseNs = findNext(false);
    const qint64 foundAnyCase = panel->getCurrentFindPosition();
    bench::settle();
    // The frame is still open here, so the difference covers the loaded file and what scrolling
    // and both searches left behind.
    const qint64 resident = bench::residentBytes() - before;

    bench::say(QStringLiteral("hex editor, 100 MB file of mixed bytes"));
    // The ratio is editor time over grep time: 50 ms against 100 ms prints 0.50, so below 1 the
    // editor was quicker.
    bench::say(QStringLiteral("  open until painted: %1 ms; grep -c over the file %2 ms; ratio %3")
                   .arg(ms(openNs), 0, 'f', 1)
                   .arg(ms(grepCountNs), 0, 'f', 1)
                   .arg(double(openNs) / double(grepCountNs), 0, 'f', 2));
    bench::say(QStringLiteral("  scroll to the end until painted: %1 ms (%2)")
                   .arg(ms(scrollNs), 0, 'f', 1)
                   .arg(atEnd ? QStringLiteral("at the last row") : QStringLiteral("NOT at the last row")));
    bench::say(QStringLiteral("  Find Next to the match at the end: %1 ms (case sensitive), %2 ms (any case); "
                              "grep -obUaP %3 ms, grep -obUaPi %4 ms; ratios %5 and %6")
                   .arg(ms(findNs), 0, 'f', 1)
                   .arg(ms(findAnyCaseNs), 0, 'f', 1)
                   .arg(ms(grepFindNs), 0, 'f', 1)
                   .arg(ms(grepAnyCaseNs), 0, 'f', 1)
                   .arg(double(findNs) / double(grepFindNs), 0, 'f', 2)
                   .arg(double(findAnyCaseNs) / double(grepAnyCaseNs), 0, 'f', 2));
    bench::say(QStringLiteral("  offsets: grep %1, Find Next %2 and %3 (%4)")
                   .arg(expected)
                   .arg(found)
                   .arg(foundAnyCase)
                   .arg(found == expected && foundAnyCase == expectedAnyCase ? QStringLiteral("agree")
                                                                             : QStringLiteral("DISAGREE")));
    bench::say(QStringLiteral("  resident memory per file byte (opened, scrolled, searched): %1")
                   .arg(double(resident) / double(size), 0, 'f', 3));
    // The frame has no parent to delete it, and widgets must be gone before the QApplication on
    // the stack is destroyed.
    delete frame;
    // The exit status rests on the case sensitive offset; the any-case comparison shows only in
    // the printed line.
    return found == expected ? 0 : 1;
}
