/*
 * Runs the file helpers on real files: reading, replacing and appending, turning line ends into
 * lines, emptying and deleting directories, and the errors that come back as exceptions. The tests
 * share one temporary directory, which is removed together with the test object. They keep apart
 * by using their own file names, so they can run singly or in any order. Input is mostly put in
 * place with plain QFile calls, so a fault in the writing helpers does not hide one in the reading
 * helpers.
 */
#include "utils/handlers/IO.h"
#include "support/DescriptorsNearlyGone.h"
#include "support/TestMain.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/document/DocumentException.h"
#include "utils/handlers/document/HtmlDocumentWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

class IOTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // A check that fails in here returns from this helper only: the test counts as failed, but its
    // remaining lines still run.
    static void put(const QString& p, const QByteArray& data) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(data), data.size());
    }

private slots:
    // A file that cannot be opened keeps the system's reason, so the caller can tell "no descriptor left"
    // (one box that says so) from any other failure.
    void openFailuresKeepTheSystemsReason() {
        const QString existing = path("kept.bin");
        put(existing, "kept");
        // Turns an attempt into the errno value its exception carries, or 0 when nothing was
        // thrown. An exception of another type is not caught and ends the test.
        const auto reasonOf = [](const std::function<void()>& open) {
            try {
                open();
            } catch (const IOException& e) {
                return e.error();
            } catch (const DocumentFileNotFound& e) {
                return e.error();
            }
            return 0;
        };
        // The calls are only stored here and run later under the limit. The last one does no more
        // than construct the writer, so the constructor itself has to open the file and report the
        // failure.
        const QList<std::function<void()>> opens{
            [&] { IO::writeFile(path("new.bin"), "new", false); },
            [&] { IO::writeFile(existing, "more", true); },
            [&] { IO::readFile(existing); },
            [&] { HtmlDocumentWriter writer(path("report.html")); },
        };
        // Other failures first: they also let the sanitizers' type check meet these exception types while it
        // can still open the pipe it probes memory with.
        QCOMPARE(reasonOf([&] { IO::writeFile(path("no/such/folder/x.bin"), "x", false); }), ENOENT);
        QCOMPARE(reasonOf([&] { IO::readFile(path("missing.bin")); }), ENOENT);
        QCOMPARE(reasonOf([&] { HtmlDocumentWriter writer(path("no/such/folder/r.html")); }), ENOENT);
        QList<int> reasons;
        {
            // The limit lasts as long as this object. The reasons are therefore collected inside
            // the block and compared after it, when files can be opened again.
            tolvex::test::DescriptorsNearlyGone limit(0);
            QVERIFY(limit.lowered());
            for (const auto& open : opens)
                reasons << reasonOf(open);
        }
        QCOMPARE(reasons, QList<int>({EMFILE, EMFILE, EMFILE, EMFILE}));
        // The refused append must have left the old content alone, and reading works again once
        // the limit is gone.
        QCOMPARE(IO::readFile(existing), QByteArray("kept"));
    }

    void writeReplaceAppendAndTrailer() {
        const QString p = path("payload.bin");
        // The old content is longer than the new: a replace that did not truncate would leave 90
        // of the 100 bytes behind. The append further down must give 100 + 10 = 110 bytes.
        put(p, QByteArray(100, 'x'));
        IO::writeFile(p, QByteArray("0123456789"), false);
        QCOMPARE(IO::readFile(p), QByteArray("0123456789"));
        put(p, QByteArray(100, 'x'));
        IO::writeFile(p, QByteArray("0123456789"), true);
        QCOMPARE(QFileInfo(p).size(), 110);
        QVERIFY(IO::readFile(p).endsWith("x0123456789"));

        const QString created = path("created.bin");
        QVERIFY(!QFile::exists(created));
        // The length is given because the first byte is NUL, where a plain C string would already
        // end.
        IO::writeFile(created, QByteArray("\x00\xFF", 2), false);
        QCOMPARE(IO::readFile(created), QByteArray("\x00\xFF", 2));

        const QString t = path("trailer.txt");
        // The trailer is text and goes out as UTF-8, so é becomes the two bytes C3 A9, while the
        // data before it is written as it is.
        IO::writeFileWithTrailer(t, "one", QString::fromUtf8("\n--é--\n"), false);
        IO::writeFileWithTrailer(t, "two", "\n", true);
        QCOMPARE(IO::readFile(t), QByteArray("one\n--\xC3\xA9--\ntwo\n"));
        put(path("empty.bin"), QByteArray());
        QCOMPARE(IO::readFile(path("empty.bin")), QByteArray());
    }

    void failuresReachTheCaller() {
        QVERIFY_THROWS_EXCEPTION(IOException, IO::readFile(path("does-not-exist")));
        QVERIFY_THROWS_EXCEPTION(IOException, IO::readFile2(path("does-not-exist")));
        QVERIFY_THROWS_EXCEPTION(IOException, IO::readFileAsStringArray(path("does-not-exist")));
        put(path("plain"), "x");
        // The parent of this path is a plain file, so opening fails whatever rights the user has.
        QVERIFY_THROWS_EXCEPTION(IOException, IO::writeFile(path("plain/below"), "x", false));
        try {
            IO::readFile(path("does-not-exist"));
        } catch (const IOException& e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(path("does-not-exist") + " ("));
        }
    }

    void lines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // readFile2 ends the last line with a line feed even where the file has none, but an empty
        // file stays empty text.
        QTest::newRow("crlf becomes lf") << QByteArray("a\r\nb") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
        QTest::newRow("final lf gives no empty entry") << QByteArray("a\nb\n") << "a\nb\n" << QStringList{"a", "b"};
        // Each lone CR ends a line: the second ends "b" and the third ends an empty line, which
        // stays in the list as "".
        QTest::newRow("lone cr") << QByteArray("a\rb\r\r") << "a\nb\n\n" << QStringList{"a", "b", ""};
        // The two readers decode differently: readFile2 makes one character of each byte, so é
        // arrives as two, whereas readFileAsStringArray decodes UTF-8.
        QTest::newRow("utf-8 text") << QByteArray("\xC3\xA9t\xC3\xA9\n") << QString::fromLatin1("\xC3\xA9t\xC3\xA9\n")
                                    << QStringList{QString::fromUtf8("été")};
    }
    void lines() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const QString p = path("lines.txt");
        put(p, content);
        QCOMPARE(IO::readFile2(p), text);
        QCOMPARE(IO::readFileAsStringArray(p), lines);
    }

    void cleanAndRebuild() {
        const QString root = path("out");
        QVERIFY(QDir().mkpath(root + "/sub/deeper"));
        put(root + "/a.txt", "a");
        put(root + "/.hidden", "h");
        put(root + "/sub/deeper/b.txt", "b");
        // A link to a directory outside is removed, never followed.
        const QString outside = path("outside");
        QVERIFY(QDir().mkpath(outside));
        put(outside + "/keep.txt", "keep");
        QVERIFY(QFile::link(outside, root + "/sub/link"));
        // QFile::exists follows links and says no for this one, so a removal that asked it first
        // would leave the link behind.
        QVERIFY(QFile::link(path("nowhere"), root + "/dangling"));

        IO::cleanAndRebuildDirectory(root);
        QVERIFY(QFileInfo(root).isDir());
        // Hidden and System are needed for the check to mean anything: without them the listing
        // would leave out .hidden and the dangling link.
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(), 0);
        QVERIFY(QFile::exists(outside + "/keep.txt"));

        IO::cleanAndRebuildDirectory(path("fresh/with/parents"));
        QVERIFY(QFileInfo(path("fresh/with/parents")).isDir());
    }

    void deleteDirResult() {
        const QString file = path("single.txt");
        put(file, "x");
        QVERIFY(IO::deleteDir(file));
        QVERIFY(!QFile::exists(file));
        // A path that is not there gives false, unlike a plain file or a filled tree, which are
        // removed and give true.
        QVERIFY(!IO::deleteDir(path("never-existed")));
        QVERIFY(QDir().mkpath(path("tree/a/b")));
        QVERIFY(IO::deleteDir(path("tree")));
        QVERIFY(!QFileInfo::exists(path("tree")));
    }

    void accessChecks() {
        const QString file = path("access.txt");
        put(file, "x");
        QVERIFY(IO::determineReadFile(file));
        QVERIFY(IO::determineWriteFile(file));
        QVERIFY(!IO::determineReadFile(path("missing.txt")));
        // A missing file counts as not writable, although one could be created in this directory.
        QVERIFY(!IO::determineWriteFile(path("missing.txt")));
    }
};

TOLVEX_TEST_MAIN_CORE(IOTest)
#include "IOTest.moc"
