/*
 * Checks the line-diff engine in three ways: against worked examples, by rebuilding file 1 from
 * file 0 and the change script, and against the installed GNU diff. A Diff takes the two line
 * lists, its options are set, and diff_2 then returns a linked chain of changes, or null when the
 * files are equal. NormalDetails turns that chain into hunks in the notation of normal diff
 * output. Generated file pairs come from a seeded source whose state moves on with each pair, so a
 * given pair comes back when the same calls are made in the same order.
 */
#include "utils/handlers/diff/Diff.h"
#include "support/TestMain.h"
#include "utils/handlers/diff/DiffCancelled.h"
#include "utils/handlers/diff/DiffDetails.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

// Makes each character a line of its own, so small examples can be written as words. An empty
// string gives an empty file, not a file with one empty line.
QStringList letters(const QString& text) {
    QStringList lines;
    for (QChar c : text)
        lines << QString(c);
    return lines;
}

// Runs the search, so options on the Diff must be set before the call, and the lists must be the
// ones it was built from. Equal files give a null script, which can't be dereferenced for the
// details, so they return no records.
std::vector<DiffDetails::HunkRecord> records(const QStringList& a, const QStringList& b, Diff& diff) {
    std::unique_ptr<Change> script = diff.diff_2(false);
    if (!script)
        return {};
    DiffDetails::NormalDetails details(a, b);
    return details.getScriptDetails(*script);
}

QStringList recordTexts(const std::vector<DiffDetails::HunkRecord>& hunks) {
    QStringList texts;
    for (const auto& h : hunks)
        texts << h.toString();
    return texts;
}

// Applies an ascending script to file 0; empty optional when the script is not well formed.
std::optional<QStringList> apply(const QStringList& a, const QStringList& b, const Change* script) {
    // For abcd to acde the first change deletes one line at 1: "a" is copied and the output has 1
    // line, as line1 says. The second inserts at line0 4 and line1 3: "c" and "d" are copied, the
    // output has 3 lines, and "e" is added. A null script returns file 0 unchanged.
    QStringList out;
    int next0 = 0;
    for (const Change* c = script; c; c = c->link.get()) {
        // A change may not start before the previous one has ended, nor reach beyond either file.
        // Without these bounds mid() would quietly shorten the range and hide a broken script.
        if (c->line0 < next0 || c->line0 + c->deleted > a.size() || c->line1 + c->inserted > b.size())
            return std::nullopt;
        out += a.mid(next0, c->line0 - next0);
        // What has been put out so far must be exactly the part of file 1 before this change. The
        // copied lines themselves aren't compared here, so callers also have to compare the result
        // with file 1.
        if (out.size() != c->line1)
            return std::nullopt;
        out += b.mid(c->line1, c->inserted);
        next0 = c->line0 + c->deleted;
    }
    out += a.mid(next0);
    return out;
}

// A replaced line counts twice, once deleted and once inserted. That is how the lines marked < and
// > add up in the listing of diff, so the two totals can be compared.
int edits(const Change* script) {
    int n = 0;
    for (const Change* c = script; c; c = c->link.get())
        n += c->deleted + c->inserted;
    return n;
}

// What GNU diff printed for one pair of files: its normal hunk headers and its changed-line count.
struct PeerResult {
    QStringList hunks;
    int edits = 0;
};

// Runs diff -r over two folders of numbered files and splits its listing per file.
std::map<QString, PeerResult> runPeer(const QString& dir, const QStringList& options) {
    QProcess p;
    p.setWorkingDirectory(dir);
    // The folder is the working directory, so the names in the listing are the short a/... and
    // b/... One run over both folders serves all pairs, which avoids starting a process for each.
    p.start(QStringLiteral("diff"),
            options + QStringList{QStringLiteral("-r"), QStringLiteral("a"), QStringLiteral("b")});
    // Exit code 0 means no differences and 1 means some were found; anything higher is trouble.
    // Stopping the program here keeps a missing or failing diff from looking like an empty result.
    if (!p.waitForFinished(120000) || p.exitCode() > 1)
        qFatal("diff failed: %s", p.readAllStandardError().constData());
    std::map<QString, PeerResult> results;
    static const QRegularExpression hunk(QStringLiteral("^\\d+(,\\d+)?[acd]\\d+(,\\d+)?$"));
    // Points into the map at the file being listed. References into a std::map stay valid when
    // other keys are added, so this is fine across headers. It is null until the first header, and
    // lines before that are skipped.
    PeerResult* current = nullptr;
    for (const QByteArray& raw : p.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        // File content can't be mistaken for a header, as diff puts < or > in front of it. The key
        // is the part after the last slash, the bare file name. Identical files get no header and
        // so no entry, which callers must read as zero edits.
        if (line.startsWith(QLatin1String("diff "))) {
            current = &results[line.section(QLatin1Char('/'), -1)];
        } else if (current && hunk.match(line).hasMatch()) {
            current->hunks << line;
        } else if (current && (line.startsWith(QLatin1String("< ")) || line.startsWith(QLatin1String("> ")) ||
                               line == QLatin1String("<") || line == QLatin1String(">"))) {
            ++current->edits;
        }
    }
    return results;
}

// Each line is ended with a newline, including the last, so diff has no missing final newline to
// report. An empty list makes an empty file.
bool writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString& l : lines)
        f.write(l.toLatin1() + '\n');
    return true;
}

// The flag says that no line occurs twice within either file. Such pairs are held to the exact
// hunks of diff, while the others may be aligned differently.
struct Pair {
    QStringList a, b;
    bool uniqueLines = false;
};

// Random file pairs of several shapes: small alphabets so lines repeat, long files with lines that occur
// too often, unique-line files, empty and identical files.
class Corpus {
public:
    // The seed fixes the sequence of random numbers. The state is shared by all pairs, so asking
    // for pair 40 directly gives other content than reaching it after the 40 before it.
    explicit Corpus(quint32 seed) : gen_(seed) {}

    // The index picks the shape in a cycle of six: unrelated short files, an edited short file,
    // unique lines twice, an edited long file, and a special case. In 3000 pairs each step of the
    // cycle comes up 500 times.
    Pair make(int index) {
        switch (index % 6) {
        case 0:
            return {randomLines(bounded(26), 2 + bounded(5)), randomLines(bounded(26), 2 + bounded(5))};
        case 1: {
            const int alphabet = 2 + bounded(5);
            QStringList a = randomLines(bounded(30), alphabet);
            return {a, edit(a, [&] { return letter(bounded(alphabet)); })};
        }
        case 2:
        case 3:
            return uniquePair();
        case 4: {
            const int alphabet = 3 + bounded(40);
            QStringList a = randomLines(100 + bounded(500), alphabet);
            // New lines are drawn from 5 more letters than the original, so some of them may have
            // no partner in file 0.
            return {a, edit(a, [&] { return letter(bounded(alphabet + 5)); })};
        }
        default:
            return special(index / 6);
        }
    }

private:
    // Gives 0 to n - 1, so n must be positive. The callers add a minimum where zero would not do,
    // as in 2 + bounded(5), which runs from 2 to 6.
    int bounded(int n) { return int(gen_.bounded(n)); }
    static QString letter(int i) { return QStringLiteral("L%1").arg(i); }

    QStringList randomLines(int n, int alphabet) {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << letter(bounded(alphabet));
        return lines;
    }

    // The rate is drawn once per file and sets how heavily it is changed. With rate 2 there are 4
    // outcomes, and three of them alter something; with rate 9 there are 18, so about one line in
    // six is touched. An insertion falls through to keep the old line as well, and one file in
    // three gets an extra line at its end.
    template <typename NewLine> QStringList edit(const QStringList& a, NewLine newLine) {
        QStringList b;
        const int rate = 2 + bounded(8);
        for (const QString& line : a) {
            const int op = bounded(rate * 2);
            if (op == 0)
                continue; // deleted
            if (op == 1)
                b << newLine(); // inserted before
            if (op == 2) {
                b << newLine(); // replaced
                continue;
            }
            b << line;
        }
        if (bounded(3) == 0)
            b << newLine();
        return b;
    }

    Pair uniquePair() {
        // One counter numbers both the original lines and the inserted ones. The lambda takes it
        // by reference, so a new line can't repeat one already in use.
        int fresh = 0;
        QStringList a;
        const int n = bounded(40);
        for (int i = 0; i < n; ++i)
            a << QStringLiteral("u%1").arg(fresh++);
        QStringList b = edit(a, [&] { return QStringLiteral("u%1").arg(fresh++); });
        // Some lines move: still unique within each file.
        for (int k = bounded(3); k > 0 && b.size() > 1; --k)
            b.move(bounded(int(b.size())), bounded(int(b.size())));
        return {a, b, true};
    }

    // Cycles through equal files, an empty file 0, an empty file 1 and two empty files. The lines
    // are drawn before the choice, so each case takes its numbers from the generator, even the one
    // that doesn't use them.
    Pair special(int which) {
        const QStringList some = randomLines(1 + bounded(20), 3);
        switch (which % 4) {
        case 0:
            return {some, some};
        case 1:
            return {{}, some};
        case 2:
            return {some, {}};
        default:
            return {{}, {}};
        }
    }

    QRandomGenerator gen_;
};

} // namespace

class DiffTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("inhibit");
        QTest::addColumn<QStringList>("hunks");
        QTest::newRow("equal") << "abc"
                               << "abc" << false << QStringList{};
        QTest::newRow("into empty") << ""
                                    << "xy" << false << QStringList{"0a1,2"};
        QTest::newRow("all deleted") << "xyz"
                                     << "" << false << QStringList{"1,3d0"};
        QTest::newRow("one changed") << "12345"
                                     << "12X45" << false << QStringList{"3c3"};
        QTest::newRow("delete and append") << "abcd"
                                           << "acde" << false << QStringList{"2d1", "4a4"};
        QTest::newRow("insert at top") << "ab"
                                       << "zab" << false << QStringList{"0a1"};
        QTest::newRow("shifted") << "ab"
                                 << "babb" << false << QStringList{"0a1", "2a4"};
        QTest::newRow("not shifted") << "ab"
                                     << "babb" << true << QStringList{"0a1", "1a3"};
    }

    void workedExamples() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, inhibit);
        QFETCH(QStringList, hunks);
        Diff diff(letters(a), letters(b));
        diff.inhibit = inhibit;
        QCOMPARE(recordTexts(records(letters(a), letters(b), diff)), hunks);
    }

    void changesAndRecordsOfWorkedExamples() {
        // The record elements themselves, including the missing ends.
        Diff diff(letters(QStringLiteral("abcd")), letters(QStringLiteral("acde")));
        std::unique_ptr<Change> script = diff.diff_2(false);
        QVERIFY(script && script->link && !script->link->link);
        QCOMPARE((std::array{script->line0, script->line1, script->deleted, script->inserted}),
                 (std::array{1, 1, 1, 0}));
        QCOMPARE((std::array{script->link->line0, script->link->line1, script->link->deleted, script->link->inserted}),
                 (std::array{4, 3, 0, 1}));
        DiffDetails::NormalDetails details(letters(QStringLiteral("abcd")), letters(QStringLiteral("acde")));
        const auto hunks = details.getScriptDetails(*script);
        QCOMPARE(hunks.size(), size_t(2));
        QCOMPARE(hunks[0], (DiffDetails::HunkRecord{2, std::nullopt, QLatin1Char('d'), 1, std::nullopt}));
        QCOMPARE(hunks[1], (DiffDetails::HunkRecord{4, std::nullopt, QLatin1Char('a'), 4, std::nullopt}));
        // The chain is whole again after being walked.
        QVERIFY(script->link && script->link->line0 == 4);

        Diff empty({}, letters(QStringLiteral("xy")));
        script = empty.diff_2(false);
        QVERIFY(script && !script->link);
        QCOMPARE((std::array{script->line0, script->line1, script->deleted, script->inserted}),
                 (std::array{0, 0, 0, 2}));
    }

    void reverseBuilderGivesSameChangesDescending() {
        Corpus corpus(7);
        for (int i = 0; i < 300; ++i) {
            const Pair p = corpus.make(i);
            // Two objects are used so that neither run sees state left by the other.
            Diff forward(p.a, p.b);
            Diff reverse(p.a, p.b);
            std::vector<std::array<int, 4>> up, down;
            // Moving the link out before the old node is freed takes the chain apart one change at
            // a time. The loop therefore consumes the script, and all numbers must be copied out
            // in its body.
            for (auto c = forward.diff_2(false); c; c = std::move(c->link))
                up.push_back({c->line0, c->line1, c->deleted, c->inserted});
            for (auto c = reverse.diff_2(true); c; c = std::move(c->link))
                down.push_back({c->line0, c->line1, c->deleted, c->inserted});
            std::reverse(down.begin(), down.end());
            QCOMPARE(down, up);
        }
    }

    void unmatchedLinesStayOutOfTheSearch() {
        // q occurs only in file 0, r and s only in file 1: they are marked before the search.
        Diff diff(letters(QStringLiteral("aqbc")), letters(QStringLiteral("arbsc")));
        const auto script = diff.diff_2(false);
        QCOMPARE(diff.filevec[0].nondiscarded_lines, 3);
        QCOMPARE(diff.filevec[1].nondiscarded_lines, 3);
        QVERIFY(diff.filevec[0].changed_flag[2]);
        QVERIFY(diff.filevec[1].changed_flag[2] && diff.filevec[1].changed_flag[4]);
        Diff kept(letters(QStringLiteral("aqbc")), letters(QStringLiteral("arbsc")));
        // With discarding off, q stays in the search as well, so all 4 lines of file 0 are
        // counted.
        kept.no_discards = true;
        kept.diff_2(false);
        QCOMPARE(kept.filevec[0].nondiscarded_lines, 4);
    }

    void ignoredHunksAreLeftOut() {
        struct Blank : UnaryPredicate {
            bool execute(const QString& line) const override { return line.trimmed().isEmpty(); }
        } blank;
        const QStringList a{"a", "b", "c"};
        const QStringList b{"a", " ", "b", "x"};
        Diff diff(a, b);
        auto script = diff.diff_2(false);
        DiffDetails::NormalDetails details(a, b);
        details.ignore = &blank;
        QCOMPARE(recordTexts(details.getScriptDetails(*script)), QStringList{"3c4"});
    }

    void raisedCancelFlagStopsTheSearch() {
        QStringList a, b;
        for (int i = 0; i < 2000; ++i) {
            a << QString::number(i);
            // 7919 shares no factor with 2000, so this yields each number from 0 to 1999 once, in
            // another order. Both files hold the same lines, none can be set aside as unmatched,
            // and the search has real work to interrupt.
            b << QString::number((i * 7919) % 2000);
        }
        std::atomic<bool> cancel{true};
        Diff diff(a, b);
        diff.setCancelFlag(&cancel);
        QVERIFY_THROWS_EXCEPTION(DiffCancelled, diff.diff_2(false));
        // A lowered flag must not disturb a run, so the same lines are compared again with a new
        // object and have to produce a script.
        cancel = false;
        Diff again(a, b);
        again.setCancelFlag(&cancel);
        QVERIFY(again.diff_2(false));
    }

    void longScriptIsBuiltAndFreed() {
        // 100,000 separate changes: the chain must be freed without recursing.
        QStringList a, b;
        for (int i = 0; i < 100000; ++i) {
            // The line "same" between the numbered lines keeps neighbouring changes from merging
            // into one.
            a << QStringLiteral("same") << QStringLiteral("a%1").arg(i);
            b << QStringLiteral("same") << QStringLiteral("b%1").arg(i);
        }
        Diff diff(a, b);
        auto script = diff.diff_2(false);
        const auto rebuilt = apply(a, b, script.get());
        QVERIFY(rebuilt && *rebuilt == b);
        // Each of the 100,000 changes deletes one line and inserts one.
        QCOMPARE(edits(script.get()), 200000);
    }

    void heuristicScriptsStillRebuildFile1() {
        // Costly enough (cost above 400 in one box) and with long snakes, so the early stop is taken.
        QRandomGenerator gen(11);
        QStringList a, b;
        for (int block = 0; block < 80; ++block) {
            for (int i = 0; i < 100; ++i) {
                const QString common = QStringLiteral("c%1_%2").arg(block).arg(i);
                a << common;
                b << common;
            }
            // Between the long common runs, 15 lines from 4 letters match in many ways, which
            // makes the search costly. The runs in turn provide the long snakes.
            for (int i = 0; i < 15; ++i) {
                a << QStringLiteral("L%1").arg(gen.bounded(4));
                b << QStringLiteral("L%1").arg(gen.bounded(4));
            }
        }
        // The two settings may give different scripts. What both must do is rebuild file 1.
        for (bool heuristic : {false, true}) {
            Diff diff(a, b);
            diff.heuristic = heuristic;
            auto script = diff.diff_2(false);
            const auto rebuilt = apply(a, b, script.get());
            QVERIFY(rebuilt && *rebuilt == b);
        }
    }

    // Two shuffles of 10,000 distinct lines cost far more than the search's limit: cut short, the script
    // still rebuilds file 1 and is the one diff gives; asked for a minimal result, it is diff --minimal's.
    void costlySearchIsCutShortUnlessMinimalIsAsked() {
        QRandomGenerator gen(5);
        QStringList a, b;
        for (int i = 0; i < 10000; ++i)
            a << QStringLiteral("line %1").arg(i);
        b = a;
        std::shuffle(a.begin(), a.end(), gen);
        std::shuffle(b.begin(), b.end(), gen);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")) && QDir(dir.path()).mkdir(QStringLiteral("b")));
        QVERIFY(writeLines(dir.path() + QStringLiteral("/a/s"), a) &&
                writeLines(dir.path() + QStringLiteral("/b/s"), b));
        // The listing is keyed by file name, here s. at() throws if diff found no difference, so
        // an empty listing can't pass unnoticed.
        const PeerResult normal = runPeer(dir.path(), {}).at(QStringLiteral("s"));
        const PeerResult minimal = runPeer(dir.path(), {QStringLiteral("--minimal")}).at(QStringLiteral("s"));
        QVERIFY(minimal.edits < normal.edits); // the case takes the limit at all

        Diff cut(a, b);
        auto script = cut.diff_2(false);
        const auto rebuilt = apply(a, b, script.get());
        QVERIFY(rebuilt && *rebuilt == b);
        QCOMPARE(edits(script.get()), normal.edits);
        DiffDetails::NormalDetails details(a, b);
        // Where the search is cut short, the result depends on when and where it stopped.
        // Comparing the hunks as well as the count checks that both stop in the same way.
        QCOMPARE(recordTexts(details.getScriptDetails(*script)), normal.hunks);

        Diff exact(a, b);
        exact.minimal = true;
        script = exact.diff_2(false);
        const auto rebuiltExact = apply(a, b, script.get());
        QVERIFY(rebuiltExact && *rebuiltExact == b);
        // Here the count alone is compared, since several scripts of the same minimal length can
        // exist.
        QCOMPARE(edits(script.get()), minimal.edits);
    }

    void agreesWithGnuDiffOnGeneratedCorpus() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")) && QDir(dir.path()).mkdir(QStringLiteral("b")));
        Corpus corpus(20240611);
        std::vector<Pair> pairs;
        for (int i = 0; i < 3000; ++i) {
            pairs.push_back(corpus.make(i));
            // The five-digit name is the file name in both folders and later the key into the
            // results of diff.
            const QString name = QStringLiteral("/%1").arg(i, 5, 10, QLatin1Char('0'));
            QVERIFY(writeLines(dir.path() + QStringLiteral("/a") + name, pairs.back().a));
            QVERIFY(writeLines(dir.path() + QStringLiteral("/b") + name, pairs.back().b));
        }
        const auto normal = runPeer(dir.path(), {});
        const auto minimal = runPeer(dir.path(), {QStringLiteral("--minimal")});

        int above = 0, sameHunks = 0, uniquePairs = 0;
        for (int i = 0; i < int(pairs.size()); ++i) {
            const Pair& p = pairs[size_t(i)];
            const QString name = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            const auto peer = normal.find(name);
            const auto peerMinimal = minimal.find(name);
            // A file missing from the listing was identical in both folders, so it stands for zero
            // edits and no hunks.
            const int minimalEdits = peerMinimal == minimal.end() ? 0 : peerMinimal->second.edits;
            const QStringList peerHunks = peer == normal.end() ? QStringList{} : peer->second.hunks;

            // Variant 0 uses the defaults, variant 1 turns discarding off and asks for a minimal
            // result, and variant 2 switches off the shifting of changes. All three have to
            // rebuild file 1, and none may have fewer edits than the minimum.
            for (int variant = 0; variant < 3; ++variant) {
                Diff diff(p.a, p.b);
                diff.no_discards = diff.minimal = variant == 1;
                diff.inhibit = variant == 2;
                auto script = diff.diff_2(false);
                const auto rebuilt = apply(p.a, p.b, script.get());
                if (!rebuilt || *rebuilt != p.b)
                    QFAIL(qPrintable(QStringLiteral("pair %1, variant %2: the script does not rebuild file 1")
                                         .arg(name)
                                         .arg(variant)));
                const int n = edits(script.get());
                // With nothing discarded and a minimal result asked for, the count must equal that
                // of diff --minimal. The other variants may lie above it.
                if (variant == 1 && n != minimalEdits)
                    QFAIL(qPrintable(QStringLiteral("pair %1: %2 changed lines without discards, diff --minimal %3")
                                         .arg(name)
                                         .arg(n)
                                         .arg(minimalEdits)));
                if (n < minimalEdits)
                    QFAIL(qPrintable(QStringLiteral("pair %1: %2 changed lines, below the minimal %3")
                                         .arg(name)
                                         .arg(n)
                                         .arg(minimalEdits)));
                // The hunks are compared for the default variant alone, because the listing they
                // are held against was made with default options.
                if (variant != 0)
                    continue;
                above += n > minimalEdits;
                DiffDetails::NormalDetails details(p.a, p.b);
                const QStringList ours = script ? recordTexts(details.getScriptDetails(*script)) : QStringList{};
                sameHunks += ours == peerHunks;
                if (p.uniqueLines) {
                    ++uniquePairs;
                    // With unique lines the hunks must match exactly. For repeated lines equal
                    // hunks are merely counted, as several alignments can be valid.
                    if (ours != peerHunks)
                        QFAIL(
                            qPrintable(QStringLiteral("pair %1: hunks %2, diff %3")
                                           .arg(name, ours.join(QLatin1Char(' ')), peerHunks.join(QLatin1Char(' ')))));
                }
            }
        }
        // Two of the six shapes are unique pairs, so 3000 pairs contain about 1000. The check
        // makes sure that the exact comparison above was really made and didn't pass for lack of
        // cases.
        QVERIFY(uniquePairs > 500);
        qInfo("%d pairs; %d unique-line pairs; hunks equal to diff's on %d; more changed lines than minimal on %d",
              int(pairs.size()), uniquePairs, sameHunks, above);
    }
};

TOLVEX_TEST_MAIN_CORE(DiffTest)
#include "DiffTest.moc"
