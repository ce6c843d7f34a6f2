/*
 * Tests how links, files and mail addresses are handed to the operating system's open command, and
 * what is logged when that fails. Fake commands placed first on PATH append their arguments to
 * calls.txt, and log output is redirected into log.txt, so a test makes a request and then reads
 * both files. These files, PATH and the os.name property are shared by the tests: init() clears
 * the files and resets os.name, but a test that changes PATH has to restore it itself.
 */
#include "support/TestMain.h"
#include "support/TimeLimit.h"

#include "utils/handlers/AccessOther.h"
#include "utils/handlers/SystemProperties.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Log records go to standard output: catch them in a file while a request runs.
class StdoutCapture {
public:
    explicit StdoutCapture(const QString& file) {
        // Text still buffered belongs to the old standard output, so it is flushed before the
        // descriptor is switched.
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        const int fd = ::open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~StdoutCapture() {
        // Flush while the descriptor still points to the file; otherwise buffered records would go
        // to the real output and log() would miss them.
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

private:
    int saved_ = -1;
};

} // namespace

// The open commands are replaced by scripts on PATH that record their arguments, one call per line,
// arguments joined by "|". The test runs without a GUI application, so there are no desktop services.
class AccessOtherTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // PATH as it was at the start. It stays behind the test directories because the scripts
    // themselves need tools such as basename and sleep.
    QString originalPath_;

    // A missing file reads as empty, so comparing with QString() means that no command has
    // recorded a call.
    QString calls() const {
        QFile f(dir_.filePath("calls.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString log() const {
        QFile f(dir_.filePath("log.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeCommand(const QString& name) {
        QFile f(dir_.filePath("bin/" + name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script takes its own name from $0, so one body serves all three commands. Called as
        // xdg-open with the single argument u, it appends the line "xdg-open|u". It ends with
        // status 3, yet the tests expect success, so a request counts as handed over once the
        // command starts, whatever its exit status.
        f.write("#!/bin/sh\nout=\"$(basename \"$0\")\"\nfor a in \"$@\"; do out=\"$out|$a\"; done\n"
                "printf '%s\\n' \"$out\" >> \"" +
                dir_.filePath("calls.txt").toUtf8() + "\"\nexit 3\n");
        f.close();
        // Without the execute bit the command could not be started from PATH.
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(dir_.path()).mkpath("bin"));
        for (const char* name : {"xdg-open", "open", "rundll32"})
            writeCommand(name);
        originalPath_ = qEnvironmentVariable("PATH");
        qputenv("PATH", (dir_.filePath("bin") + ":" + originalPath_).toLocal8Bit());
    }
    void init() {
        // The tests append to the same files, so records left by an earlier one would break the
        // exact comparisons.
        QFile::remove(dir_.filePath("calls.txt"));
        QFile::remove(dir_.filePath("log.txt"));
        SystemProperties::setProperty("os.name", "Linux");
    }

    void commandByOperatingSystem_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("call");
        // The blank, the semicolon and $(...) would split the text or run a command if a shell saw
        // it. The expected lines hold it whole, as one argument.
        const QString target = "https://example.org/a b;$(touch x)";
        QTest::newRow("Linux") << "Linux"
                               << "xdg-open|" + target + "\n";
        // A name that is not a listed system but contains "Unix" also gets xdg-open.
        QTest::newRow("FreeBSD-like unix") << "SomeUnix"
                                           << "xdg-open|" + target + "\n";
        QTest::newRow("macOS") << "Mac OS X"
                               << "open|" + target + "\n";
        // Here the command takes two arguments: the handler entry first, then the target.
        QTest::newRow("Windows") << "Windows 10"
                                 << "rundll32|url.dll,FileProtocolHandler|" + target + "\n";
    }
    void commandByOperatingSystem() {
        QFETCH(QString, os);
        QFETCH(QString, call);
        SystemProperties::setProperty("os.name", os);
        QVERIFY(AccessOther::openWithRuntime("https://example.org/a b;$(touch x)"));
        // The script runs in its own process and may write after the call has returned, so the
        // comparison is retried for a while.
        QTRY_COMPARE(calls(), call);
        // A shell evaluating the target would have created the file x in the current directory.
        QVERIFY(!QFile::exists("x"));
    }

    void unknownOperatingSystem() {
        SystemProperties::setProperty("os.name", "Plan9");
        // Starts as true so that the false checked below must come from the call.
        bool handed = true;
        {
            // The inner block ends the capture, and with it flushes the log, before log() reads
            // the file.
            StdoutCapture capture(dir_.filePath("log.txt"));
            handed = AccessOther::openWithRuntime("https://example.org");
        }
        QVERIFY(!handed);
        QCOMPARE(calls(), QString());
        // The message carries the name in lower case: Plan9 is reported as plan9.
        QVERIFY(
            log().contains("AccessOther: openWithRuntime: Unknown operating system: plan9 : cannot open web page."));
    }

    void commandThatCannotStart() {
        // This directory is not created, so no open command can be found and starting it fails.
        qputenv("PATH", dir_.filePath("nothing-here").toLocal8Bit());
        bool handed = true;
        {
            StdoutCapture capture(dir_.filePath("log.txt"));
            handed = AccessOther::openWithRuntime("https://example.org");
        }
        // PATH is restored before the checks, because a failing QVERIFY returns at once and later
        // tests would inherit the broken value.
        qputenv("PATH", (dir_.filePath("bin") + ":" + originalPath_).toLocal8Bit());
        QVERIFY(!handed);
        QVERIFY(log().contains("AccessOther: openWithRuntime: Exception: Error: "));
    }

    // The open command may live as long as its viewer: the caller gets its answer at once.
    void doesNotWaitForTheViewer() {
        QVERIFY(QDir(dir_.path()).mkpath("slow"));
        QFile f(dir_.filePath("slow/xdg-open"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script drops its inherited output first, so that its three-second sleep does not
        // hold the test's own output open.
        f.write("#!/bin/sh\nexec >/dev/null 2>&1\nsleep 3\nprintf 'late\\n' >> \"" +
                dir_.filePath("late.txt").toUtf8() + "\"\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The directory with the recording scripts is left out here, so the slow xdg-open is found
        // first and calls() stays empty.
        qputenv("PATH", (dir_.filePath("slow") + ":" + originalPath_).toLocal8Bit());
        QElapsedTimer timer;
        timer.start();
        const bool handed = AccessOther::openWithRuntime("https://example.org");
        const qint64 took = timer.elapsed();
        qputenv("PATH", (dir_.filePath("bin") + ":" + originalPath_).toLocal8Bit());
        QVERIFY(handed);
        // The 2000 ms base limit lies below the script's 3000 ms sleep, which is how a call that
        // waited for the command is told apart.
        QVERIFY2(took < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(took)));
        QCOMPARE(calls(), QString());
    }

    void openFile() {
        QFile file(dir_.filePath("guide.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString previous = QDir::currentPath();
        // The relative name resolves only from inside the temporary directory; the command must
        // still receive the absolute path. The old directory is restored before any check can
        // leave the function.
        QDir::setCurrent(dir_.path());
        const bool handed = AccessOther::openFile("guide.pdf");
        QDir::setCurrent(previous);
        QVERIFY(handed);
        QTRY_COMPARE(calls(), "xdg-open|" + QFileInfo(file).absoluteFilePath() + "\n");
    }

    void refusedRequests_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("logged");
        // Kind selects the request: 0 is openFile, 1 is openWebPage and anything else is
        // createEmail.
        QTest::newRow("missing file") << 0 << dir_.filePath("none.pdf")
                                      << "openFile: Error: The file does not exist - " + dir_.filePath("none.pdf");
        // QString() is a null string, which is reported with a message of its own and not as a
        // missing file.
        QTest::newRow("null file") << 0 << QString() << "openFile: Error: The fileName cannot be null.";
        QTest::newRow("null url") << 1 << QString() << "openWebPage: Error: The url cannot be null.";
        QTest::newRow("null mail") << 2 << QString() << "createEmail: Error: The emailStr cannot be null.";
    }
    void refusedRequests() {
        QFETCH(int, kind);
        QFETCH(QString, argument);
        QFETCH(QString, logged);
        bool handed = true;
        {
            StdoutCapture capture(dir_.filePath("log.txt"));
            handed = kind == 0   ? AccessOther::openFile(argument)
                     : kind == 1 ? AccessOther::openWebPage(argument)
                                 : AccessOther::createEmail(argument);
        }
        QVERIFY(!handed);
        // A refused request must stop before any command is started.
        QCOMPARE(calls(), QString());
        QVERIFY2(log().contains(logged), qPrintable(logged));
    }

    void webPageFallsBackToTheCommand() {
        QVERIFY(AccessOther::openWebPage("https://example.org/help?x=1"));
        QTRY_COMPARE(calls(), QString("xdg-open|https://example.org/help?x=1\n"));
    }

    void mailUri_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("uri");
        QTest::newRow("blanks") << "John Doe@example.org"
                                << "mailto:John%20Doe@example.org";
        // A mailto: scheme already present is neither doubled nor encoded.
        QTest::newRow("scheme kept once") << "mailto:support@example.org"
                                          << "mailto:support@example.org";
        // The characters ?, =, / and & are percent-encoded while @ stays, so an address cannot
        // open a query and add fields such as attach or cc.
        QTest::newRow("no added fields") << "a@b.c?attach=/etc/passwd&cc=x@y"
                                         << "mailto:a@b.c%3Fattach%3D%2Fetc%2Fpasswd%26cc%3Dx@y";
        // Non-ASCII letters are encoded byte by byte from their UTF-8 form, here two bytes for one
        // letter.
        QTest::newRow("non-ASCII") << QString::fromUtf8("jö@example.de") << "mailto:j%C3%B6@example.de";
    }
    void mailUri() {
        QFETCH(QString, given);
        QFETCH(QString, uri);
        QCOMPARE(AccessOther::mailUri(given), uri);
    }

    void mailUriWithSubject() {
        // the subject is a query field of its own; the address part still cannot add fields
        QCOMPARE(AccessOther::mailUri("support@example.org", "Question regarding Tolvex"),
                 QString("mailto:support@example.org?subject=Question%20regarding%20Tolvex"));
        // Both parts try to add a field. In the subject, & becomes %26 and = becomes %3D, so the
        // only real separator is the ?subject= that mailUri adds.
        QCOMPARE(AccessOther::mailUri("a@b.c?cc=x@y", "x&body=y"),
                 QString("mailto:a@b.c%3Fcc%3Dx@y?subject=x%26body%3Dy"));
        // openMailUri must pass on the finished link as it is; encoding again would turn %20 into
        // %2520.
        QVERIFY(AccessOther::openMailUri(AccessOther::mailUri("a@b.c", "Hi there")));
        QTRY_COMPARE(calls(), QString("xdg-open|mailto:a@b.c?subject=Hi%20there\n"));
    }

    void createEmailHandsTheEncodedLinkOn() {
        QVERIFY(AccessOther::createEmail("John Doe@example.org"));
        QTRY_COMPARE(calls(), QString("xdg-open|mailto:John%20Doe@example.org\n"));
    }
};

TOLVEX_TEST_MAIN_CORE(AccessOtherTest)
#include "AccessOtherTest.moc"
