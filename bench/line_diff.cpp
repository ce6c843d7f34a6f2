// What a user waits for when two files are compared: two 100,000-line files with 1% of the lines changed,
// read and compared by the line difference engine, next to GNU diff and diff --minimal on the same files
// in the same run; and two shuffles of the same 100,000 lines, compared to the end next to diff and diff
// --minimal (with a time limit), then once more with Cancel pressed during the comparison.
#include "BenchReport.h"
#include "filetools/objects/VisualDiffCommands.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "support/ChooseFile.h"
#include "support/NamedChild.h"
#include "utils/handlers/diff/Diff.h"
#include "utils/handlers/diff/DiffCancelled.h"
#include "utils/handlers/diff/DiffDetails.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace {

// Both cases use this count, and LINES / 100 also sets the number of edits in changeOnePercent:
// 1,000.
constexpr int LINES = 100000;

// Every draw comes from the caller's generator, so a fixed seed gives the same text on each run,
// and the generator moves on for whatever the caller draws next.
QStringList sourceLines(QRandomGenerator& gen) {
    static const char* words[] = {"value", "count", "topic", "broker", "message", "payload", "return", "if",  "else",
                                  "for",   "while", "int",   "const",  "auto",    "size",    "index",  "next"};
    QStringList lines;
    for (int i = 0; i < LINES; ++i) {
        // Some lines repeat often (blank lines, closing braces), most are distinct.
        const int kind = int(gen.bounded(10));
        // bounded(10) yields 0 to 9, so about one line in ten is blank, one in ten is a closing
        // brace and eight in ten carry words.
        if (kind == 0) {
            lines << QString();
        } else if (kind == 1) {
            lines << QStringLiteral("    }");
        } else {
            QString line = QStringLiteral("    ");
            // The upper bound is exclusive, so a line gets 3 to 8 words. Each word brings its own
            // trailing space, which also parts the last word from the number.
            for (int w = int(gen.bounded(3, 9)); w > 0; --w)
                line += QLatin1String(words[gen.bounded(int(std::size(words)))]) + QLatin1Char(' ');
            // The loop index at the end keeps the line distinct even when the same words are drawn
            // twice.
            lines << line + QString::number(i);
        }
    }
    return lines;
}

// Works on its own copy, so the caller keeps the unedited list. The 1,000 edits are 334
// replacements, 333 insertions and 333 removals, so the result has 100,000 lines again. A
// replacement counts as one line deleted and one inserted, so a minimal comparison finds at most 2
// * 334 + 333 + 333 = 1,334 changed lines, and fewer when two edits meet on one line.
QStringList changeOnePercent(QStringList lines, QRandomGenerator& gen) {
    for (int k = 0; k < LINES / 100; ++k) {
        // Drawn against the current size, because an insertion makes the list one longer until the
        // next removal. The index is therefore valid for all three edits below.
        const int at = int(gen.bounded(int(lines.size())));
        switch (k % 3) {
        case 0:
            lines[at] = QStringLiteral("    changed line %1").arg(k);
            break;
        case 1:
            lines.insert(at, QStringLiteral("    inserted line %1").arg(k));
            break;
        default:
            lines.removeAt(at);
        }
    }
    return lines;
}

// Ends the last line with a newline too, the form readLines undoes.
void write(const QString& path, const QStringList& lines) {
    bench::writeFile(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

QStringList readLines(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(f.readAll());
    // The final newline goes before the split, which would otherwise add an empty last line:
    // "a\nb\n" must give a and b, not a, b and an empty string.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// A run that did not succeed keeps both defaults, so callers test ms for a negative value before
// they use either figure.
struct PeerRun {
    double ms = -1; // -1: not finished within the limit
    int changed = 0;
};

// diff exits 1 when the files differ; its listing is read and its changed lines counted.
PeerRun runDiff(const QStringList& options, const QString& a, const QString& b, int limitMs) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("diff"), options + QStringList{a, b});
    PeerRun run;
    // waitForFinished is false when the time is up and also when the program could not be started.
    // An exit code above 1 is diff's sign of trouble. All of these end as ms = -1.
    if (!p.waitForFinished(limitMs) || p.exitCode() > 1) {
        p.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        p.waitForFinished(1000);
        return run;
    }
    // Taken before the listing is counted, so the time covers starting the process, reading both
    // files, comparing them and receiving the output.
    run.ms = t.nsecsElapsed() / 1e6;
    // In diff's normal format "<" marks a line of the first file and ">" one of the second. A
    // replaced line counts twice, as deleted plus inserted does in runEngine, so the two counts
    // compare. Range headers and the "---" separator are not counted.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        run.changed += line.startsWith("< ") || line.startsWith("> ") || line == "<" || line == ">";
    return run;
}

struct EngineRun {
    // Reading plus comparing, the figure to set against diff, which has to read the files as well.
    double ms = 0;
    double compareMs = 0;
    int changed = 0;
    size_t hunks = 0;
};

// Reads both files anew on every call, so the total stands for a whole comparison starting from
// disk.
EngineRun runEngine(const QString& a, const QString& b) {
    EngineRun run;
    QElapsedTimer t;
    t.start();
    const QStringList first = readLines(a);
    const QStringList second = readLines(b);
    // The second clock starts once both files are split into lines. That makes ms - compareMs the
    // reading time.
    QElapsedTimer c;
    c.start();
    Diff diff(first, second);
    std::unique_ptr<Change> script = diff.diff_2(false);
    DiffDetails::NormalDetails details(first, second);
    // Building the hunks is inside the timed part, as diff's time includes producing its listing.
    // A null script counts as no hunks, and the walk below then does nothing.
    run.hunks = script ? details.getScriptDetails(*script).size() : 0;
    run.compareMs = c.nsecsElapsed() / 1e6;
    run.ms = t.nsecsElapsed() / 1e6;
    // Walks the chain after both clocks were read, so counting costs the engine nothing. The
    // pointer only looks on: script owns the first change, and each change owns the next through
    // link.
    for (const Change* ch = script.get(); ch; ch = ch->link.get())
        run.changed += ch->deleted + ch->inserted;
    return run;
}

// Leaves one_a.txt and one_b.txt in dir. windowCase compares the same files later, so this has to
// run first.
void onePercentCase(const QString& dir) {
    QRandomGenerator gen(7);
    const QStringList original = sourceLines(gen);
    const QString a = dir + QStringLiteral("/one_a.txt");
    const QString b = dir + QStringLiteral("/one_b.txt");
    write(a, original);
    write(b, changeOnePercent(original, gen));

    EngineRun best;
    // Larger than any real time, so the first run always replaces it and the fastest of the three
    // remains.
    best.ms = 1e18;
    for (int i = 0; i < 3; ++i) {
        const EngineRun r = runEngine(a, b);
        if (r.ms < best.ms)
            best = r;
    }
    PeerRun normal, minimal;
    normal.ms = minimal.ms = 1e18;
    // The two variants take turns, so a slow spell of the machine does not fall on one of them
    // alone.
    for (int i = 0; i < 3; ++i) {
        const PeerRun n = runDiff({}, a, b, 60000);
        const PeerRun m = runDiff({QStringLiteral("--minimal")}, a, b, 60000);
        // The test for >= 0 is needed because an unfinished run has ms = -1 and would otherwise
        // win as the fastest.
        if (n.ms >= 0 && n.ms < normal.ms)
            normal = n;
        if (m.ms >= 0 && m.ms < minimal.ms)
            minimal = m;
    }
    bench::say(QStringLiteral("1% changed, %1 lines: engine %2 ms (read %3 ms, compare %4 ms), %5 changed lines, "
                              "%6 hunks")
                   .arg(LINES)
                   .arg(best.ms, 0, 'f', 1)
                   .arg(best.ms - best.compareMs, 0, 'f', 1)
                   .arg(best.compareMs, 0, 'f', 1)
                   .arg(best.changed)
                   .arg(best.hunks));
    // A ratio below 1 means the engine was faster: 50 ms against diff's 100 ms prints 0.50.
    bench::say(QStringLiteral("  diff %1 ms (%2 changed lines), ratio engine/diff %3")
                   .arg(normal.ms, 0, 'f', 1)
                   .arg(normal.changed)
                   .arg(best.ms / normal.ms, 0, 'f', 2));
    bench::say(QStringLiteral("  diff --minimal %1 ms (%2 changed lines), ratio engine/diff --minimal %3")
                   .arg(minimal.ms, 0, 'f', 1)
                   .arg(minimal.changed)
                   .arg(best.ms / minimal.ms, 0, 'f', 2));
}

// Writes shuffled_a.txt and shuffled_b.txt, which windowCase opens afterwards. cancelAfterMs
// applies to the engine alone, peerLimitMs to each run of diff.
void shuffledCase(const QString& dir, int cancelAfterMs, int peerLimitMs) {
    QRandomGenerator gen(9);
    QStringList lines = sourceLines(gen);
    QStringList first = lines;
    QStringList second = lines;
    // Both shuffles draw from the one generator in turn, so they give different orders of the same
    // lines. Nearly every line has a partner, but mostly far away, which leaves few long common
    // runs to shorten the search.
    std::shuffle(first.begin(), first.end(), gen);
    std::shuffle(second.begin(), second.end(), gen);
    const QString a = dir + QStringLiteral("/shuffled_a.txt");
    const QString b = dir + QStringLiteral("/shuffled_b.txt");
    write(a, first);
    write(b, second);

    // To its end, three times each, turn about: the medians and their ratio.
    std::vector<EngineRun> engineRuns;
    std::vector<PeerRun> peerRuns;
    for (int i = 0; i < 3; ++i) {
        engineRuns.push_back(runEngine(a, b));
        peerRuns.push_back(runDiff({}, a, b, peerLimitMs));
    }
    auto byMs = [](const auto& x, const auto& y) { return x.ms < y.ms; };
    std::sort(engineRuns.begin(), engineRuns.end(), byMs);
    std::sort(peerRuns.begin(), peerRuns.end(), byMs);
    const EngineRun& engine = engineRuns[1];
    const PeerRun& normal = peerRuns[1];
    // Run once only, so this figure is a single sample and not a median.
    const PeerRun minimal = runDiff({QStringLiteral("--minimal")}, a, b, peerLimitMs);
    auto text = [&](const PeerRun& r) {
        return r.ms < 0 ? QStringLiteral("not finished in %1 ms").arg(peerLimitMs)
                        : QStringLiteral("%1 ms (%2 changed lines)").arg(r.ms, 0, 'f', 1).arg(r.changed);
    };
    bench::say(QStringLiteral("shuffled, %1 lines, to the end: engine %2 ms (compare %3 ms), %4 changed lines, "
                              "%5 hunks")
                   .arg(LINES)
                   .arg(engine.ms, 0, 'f', 1)
                   .arg(engine.compareMs, 0, 'f', 1)
                   .arg(engine.changed)
                   .arg(engine.hunks));
    bench::say(QStringLiteral("  diff %1, ratio engine/diff %2; diff --minimal %3")
                   .arg(text(normal))
                   .arg(normal.ms < 0 ? QStringLiteral("-") : QString::number(engine.ms / normal.ms, 'f', 2))
                   .arg(text(minimal)));

    // Cancel pressed after a while, unless the comparison is done by then.
    std::atomic<bool> cancel{false};
    // Set only when the engine gave up by throwing. It stays false if the comparison ended before
    // it noticed the flag.
    std::atomic<bool> cancelled{false};
    QElapsedTimer sinceCancel;
    // Also serves as the "done" mark: it is 0 until the worker stores its time as its last step,
    // and the waiting loop below watches for that.
    std::atomic<double> engineMs{0};
    QElapsedTimer t;
    t.start();
    std::thread worker([&] {
        // The exception has to be caught inside the thread, since one that leaves a std::thread's
        // function ends the whole program.
        try {
            Diff diff(readLines(a), readLines(b));
            // The engine is given the address of the flag, so cancel must outlive the comparison.
            // The join below sees to that.
            diff.setCancelFlag(&cancel);
            diff.diff_2(false);
        } catch (const DiffCancelled&) {
            cancelled = true;
        }
        engineMs = t.nsecsElapsed() / 1e6;
    });
    // Polls every 5 ms and stops early when the engine is done, so a fast comparison is not held
    // up for the full delay.
    while (t.elapsed() < cancelAfterMs && !engineMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The clock starts before the flag is raised, so the figure holds the engine's whole reaction
    // up to the end of its thread.
    sinceCancel.start();
    cancel = true;
    worker.join();
    const double afterCancelMs = sinceCancel.nsecsElapsed() / 1e6;
    // Read after the join, so the worker can no longer change it.
    if (cancelled)
        bench::say(QStringLiteral("  engine cancelled after %1 ms; it ended %2 ms after Cancel")
                       .arg(cancelAfterMs)
                       .arg(afterCancelMs, 0, 'f', 1));
    else
        bench::say(QStringLiteral("  with Cancel after %1 ms: engine finished first, in %2 ms")
                       .arg(cancelAfterMs)
                       .arg(engineMs.load(), 0, 'f', 1));
}

// The window's road: menu command, both choosers, the job, the display. A 10 ms GUI timer runs all the
// while; its worst lateness is what a user would feel. Cancel, when given, is clicked after cancelAfterMs.
void windowCase(const char* what, const QString& a, const QString& b, int cancelAfterMs) {
    VisualDiffFrame frame;
    QElapsedTimer sinceTick;
    qint64 worst = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &frame, [&] {
        // Lateness is the gap since the last tick beyond the planned 10 ms: a gap of 35 ms counts
        // as 25.
        worst = std::max(worst, sinceTick.elapsed() - 10);
        sinceTick.restart();
    });
    auto choose = [&](const QString& path) { tolvex::test::chooseFile(&frame, path); };
    // Looks the view up on each call instead of keeping a pointer. The result can be null, which
    // is why it is tested before use below.
    const auto leftSide = [&] { return frame.findChild<QListView*>(QLatin1String(VisualDiffFrame::LEFT_SIDE_NAME)); };
    frame.actionPerformed(ActionEvent(&frame, QStringLiteral("CompareFileToFile")));
    choose(a);
    QElapsedTimer t;
    // Started before the second file is chosen, because that choice sets the comparison going.
    t.start();
    choose(b);
    // The comparison runs from here: the timer measures what the user feels while it does.
    sinceTick.start();
    ticker.start(10);
    QElapsedTimer sinceCancel;
    if (cancelAfterMs >= 0) {
        // qWait keeps the event loop turning, so the window and the 10 ms timer go on working
        // during the delay. A plain sleep would itself show up as lateness.
        while (t.elapsed() < cancelAfterMs && frame.isComparing())
            QTest::qWait(5);
        sinceCancel.start();
        tolvex::test::namedChild<QPushButton>(&frame, VisualDiffCommands::CancelCompare)->click();
    }
    // After two minutes the miss is reported, but the function carries on and still prints its
    // figures.
    if (!QTest::qWaitFor([&] { return !frame.isComparing(); }, 120000))
        bench::say(QStringLiteral("window, %1: the comparison did not end").arg(QLatin1String(what)));
    const double ms = t.nsecsElapsed() / 1e6;
    // The shown rows are painted before the figure counts.
    if (leftSide() && !QTest::qWaitFor([&] { return leftSide()->isVisible(); }, 1000))
        bench::say(QStringLiteral("window, %1: the rows were not shown").arg(QLatin1String(what)));
    QApplication::processEvents();
    ticker.stop();
    if (cancelAfterMs >= 0)
        bench::say(QStringLiteral("window, %1: Cancel after %2 ms, comparison ended %3 ms after Cancel; 10 ms timer "
                                  "worst lateness %4 ms")
                       .arg(QLatin1String(what))
                       .arg(cancelAfterMs)
                       .arg(sinceCancel.nsecsElapsed() / 1e6, 0, 'f', 1)
                       .arg(worst));
    else
        bench::say(QStringLiteral("window, %1: rows shown after %2 ms (%3 rows left); 10 ms timer worst lateness %4 ms")
                       .arg(QLatin1String(what))
                       .arg(ms, 0, 'f', 1)
                       .arg(leftSide() ? leftSide()->model()->rowCount() : 0)
                       .arg(worst));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    // Comes first because it writes the pair of files that the three window runs below open.
    onePercentCase(dir.path());
    // Three runs: the machine's other work shows in single figures.
    for (int run = 0; run < 3; ++run)
        windowCase("1% changed", dir.path() + QStringLiteral("/one_a.txt"), dir.path() + QStringLiteral("/one_b.txt"),
                   -1);
    // Cancel after 300 ms, and at most 60 seconds for each run of diff.
    shuffledCase(dir.path(), 300, 60000);
    // A negative delay means no Cancel: the first pass runs to the end, the second is cancelled
    // after 300 ms.
    for (int cancelAfterMs : {-1, 300})
        windowCase("shuffled", dir.path() + QStringLiteral("/shuffled_a.txt"),
                   dir.path() + QStringLiteral("/shuffled_b.txt"), cancelAfterMs);
    return 0;
}
