/*
 * Tests the logger by what it leaves in files. Each test that opens a log does so in a forked
 * child, since the logger takes over standard output and error of its process; the parent waits
 * and then reads the log, the recorded boxes or the captured console. Settings made in a child,
 * such as tracing, the box handler or HOME, end with it and cannot reach the next test. Within a
 * child the order counts: console capture, box handler and HOME have to be in place before
 * setupLogFile is called.
 */
#include "utils/handlers/Logger.h"
#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Groups are class, method and text. The class may be empty, as for a free function, and the text
// cannot span lines, so a match means one whole record. The time stamp is 19 characters long. Hex
// dump lines have no colon after the method and do not match.
const QRegularExpression RECORD(QStringLiteral(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d (\S*): (\S+): (.*)$)"));

// Runs body in a forked child (the log redirects the process's own standard streams) and gives its exit
// status: 0 when the body returned.
int runInChild(const std::function<void()>& body) {
    // Output still waiting in a stdio buffer would be copied by fork and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            // An exception must not leave this function in the child, or the child would go on as
            // a second test run. Status 3 stands for it; the bodies use 4 and 5 for their own
            // findings, because a failed check in the child would not reach the parent's results.
            _exit(3);
        }
        // Ends the child without exit handlers or flushing, as those belong to the parent. What a
        // body leaves in a stdio buffer is lost, so bodies flush stdout themselves.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gives 128 plus its number, for example 134 for SIGABRT, and so
    // never looks like success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file that cannot be opened reads as empty, so a missing log shows up in the caller's
// comparison.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

// In a child: every box the logger raises is appended as one line "kind|title|text" to the report file.
void recordBoxesInto(const QString& report) {
    // The path is captured by value because the handler is called after this function has
    // returned. The file is closed after each box, so the lines are on disk before the child ends.
    Logger::setBoxHandler([report](const QString& kind, const QString& title, const QString& text) {
        QFile f(report);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write((kind + u'|' + title + u'|' + text + u'\n').toUtf8());
    });
}

// In a child: points standard output at a file so that what reaches "the console" can be read back.
void captureConsoleInto(const QString& path) {
    // Has to come before setupLogFile: afterwards it would take standard output away from the log
    // again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// Empty lines are dropped, so the final line feed adds no entry and the counts in the tests are of
// lines with text.
QStringList linesOf(const QByteArray& data) {
    return QString::fromUtf8(data).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class LoggerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A place where no directory can be made, also for root: below a plain file.
    QString blockedDir() const {
        writeFile(path("plain-file"), "x");
        return path("plain-file/settings");
    }

private slots:
    void recordsAreOneLineAndRedirectBothStreams() {
        const QString logDir = path("redirect");
        const int status = runInChild([&] {
            Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
            // Line ends inside a message are written as the visible characters \r and \n, which
            // keeps a record on one line.
            Logger::log("Worker", "run", "line one\r\nline two\rend\n");
            Logger::log("MyJPanel$OkMessageEdit", "actionPerformed", QString::fromUtf8("topic é/#"));
            std::printf("from printf\n");
            // Standard output is buffered when it goes to a file. Without the flush this text
            // would be lost when the child ends, and the order checked below would not hold.
            std::fflush(stdout);
            std::fprintf(stderr, "from stderr\n");
            // Goes past stdio straight to descriptor 2, which shows that the descriptor itself is
            // redirected and not just the C stream. The size less one leaves out the closing NUL.
            const char raw[] = "raw fd 2\n";
            (void)!::write(STDERR_FILENO, raw, sizeof raw - 1);
            Logger::closeLogFile();
        });
        QCOMPARE(status, 0);
        const QStringList lines = linesOf(readAll(logDir + "/Tolvex.log"));
        // Two records, three lines from the streams and the record that closeLogFile adds.
        QCOMPARE(lines.size(), 6);
        const QRegularExpressionMatch first = RECORD.match(lines[0]);
        QVERIFY2(first.hasMatch(), qPrintable(lines[0]));
        QCOMPARE(first.captured(1), u"Worker");
        QCOMPARE(first.captured(2), u"run");
        QCOMPARE(first.captured(3), u"line one\\r\\nline two\\rend\\n");
        QVERIFY(lines[1].endsWith(QString::fromUtf8(" MyJPanel$OkMessageEdit: actionPerformed: topic é/#")));
        QCOMPARE(lines[2], u"from printf");
        QCOMPARE(lines[3], u"from stderr");
        QCOMPARE(lines[4], u"raw fd 2");
        QVERIFY(RECORD.match(lines[5]).hasMatch());
        QVERIFY(lines[5].endsWith(u" Logger: closeLogFile: Ending."));
    }

    // Trace records stay out of the log until tracing is switched on; plain records are always written.
    void traceRecordsOnlyWhileTracing() {
        const QString logDir = path("trace");
        const int status = runInChild([&] {
            Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
            // Tracing has to be off in a fresh process; status 4 tells the parent that it was not.
            if (Logger::isTracing())
                _exit(4);
            Logger::trace("Worker", "arrived", "hidden one");
            Logger::trace("hidden two");
            Logger::log("Worker", "run", "shown");
            Logger::setTracing(true);
            Logger::trace("Worker", "arrived", "traced");
            Logger::setTracing(false);
            Logger::trace("Worker", "arrived", "hidden three");
        });
        QCOMPARE(status, 0);
        const QStringList lines = linesOf(readAll(logDir + "/Tolvex.log"));
        // The child ends without closeLogFile and without flushing, so finding both records also
        // shows that each is written out at once and does not wait in a buffer of the process.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(u" Worker: run: shown"));
        QVERIFY(lines[1].endsWith(u" Worker: arrived: traced"));
    }

    void sizeLimit_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<bool>("kept");
        // The limit is 1024 * 1024 = 1048576 bytes, and only a file larger than that is emptied
        // when it is opened.
        QTest::newRow("exactly the limit is appended to") << 1048576 << true;
        QTest::newRow("one byte more is emptied") << 1048577 << false;
        QTest::newRow("small file appended to") << 10 << true;
    }
    void sizeLimit() {
        QFETCH(int, oldSize);
        QFETCH(bool, kept);
        const QString logDir = path(QString("limit-%1").arg(oldSize));
        QDir().mkpath(logDir);
        const QByteArray old(oldSize, 'o');
        writeFile(logDir + "/Tolvex.log", old);
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     Logger::log("T", "m", "new");
                 }),
                 0);
        const QByteArray after = readAll(logDir + "/Tolvex.log");
        QCOMPARE(after.startsWith(old), kept);
        const QByteArray added = kept ? after.mid(old.size()) : after;
        // The line feed is cut off before matching. As a match covers a single line, this also
        // shows that nothing but the one new record was added.
        QVERIFY2(RECORD.match(QString::fromUtf8(added).chopped(1)).hasMatch(), added.constData());
        QVERIFY(added.endsWith(" T: m: new\n"));
    }

    // While running, the log is moved to its one backup soon after it passed the limit; counting starts
    // from the length the file had when it was opened.
    void restartsOnItsLimitKeepingOneBackup_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("firstInBackup");
        // A record is about 990 bytes, so 2600 of them make some 2.6 MB and pass the limit twice.
        // The first part is then gone, and -1 says that the first number in the backup is not
        // known beforehand.
        QTest::newRow("fresh log, restarted twice") << 0 << 2600 << -1;
        // Here 48576 bytes are left up to the limit, which is passed at about the 50th of 100
        // records. With a single restart, record 0 must still be in the backup.
        QTest::newRow("appended log, restarted once") << 1000000 << 100 << 0;
    }
    void restartsOnItsLimitKeepingOneBackup() {
        QFETCH(int, oldSize);
        QFETCH(int, records);
        QFETCH(int, firstInBackup);
        const QString logDir = path(QString("restart-%1").arg(oldSize));
        QDir().mkpath(logDir);
        writeFile(logDir + "/Tolvex.log", QByteArray(oldSize, 'o'));
        // An earlier backup is already there: it has to be replaced, not moved on to a second one.
        writeFile(logDir + "/Tolvex.log.1", "an older backup");
        const QString filler(960, u'x');
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     for (int i = 0; i < records; ++i) {
                         Logger::log("T", "m", QString::number(i) + u' ' + filler);
                         if (i % 16 == 15) // about 16 MB/s: the restart has time to follow
                             ::usleep(1000);
                     }
                     ::usleep(200000); // the restart runs on a thread of its own
                     // Must arrive in the new file, which shows that standard error follows the
                     // log when it restarts.
                     std::fprintf(stderr, "after the restart\n");
                 }),
                 0);
        const QByteArray current = readAll(logDir + "/Tolvex.log");
        const QByteArray backup = readAll(logDir + "/Tolvex.log.1");
        // Past the limit by what was written while the restart took place.
        QVERIFY2(current.size() <= 1048576 + 256 * 1024, qPrintable(QString::number(current.size())));
        QVERIFY2(backup.size() <= 1048576 + 256 * 1024, qPrintable(QString::number(backup.size())));
        QVERIFY(!QFile::exists(logDir + "/Tolvex.log.2"));
        QVERIFY(current.endsWith("after the restart\n"));
        // The backup is the file just before the current one: the numbers run on without a gap.
        const QStringList lines = linesOf(backup.mid(backup.indexOf(" T: m: ") - 19) + current);
        QVERIFY(!lines.isEmpty());
        int expected = -1;
        // The last line is the text from standard error, which is not a record.
        for (const QString& line : lines.mid(0, lines.size() - 1)) {
            const QRegularExpressionMatch m = RECORD.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line.left(80)));
            const int number = m.captured(3).section(u' ', 0, 0).toInt();
            if (expected >= 0)
                QCOMPARE(number, expected);
            else if (firstInBackup >= 0)
                QCOMPARE(number, firstInBackup);
            else
                QVERIFY(number > 0); // the oldest records are gone with the older backup
            expected = number + 1;
        }
        // The number after the last one seen equals the count, so no record is missing at the end
        // either.
        QCOMPARE(expected, records);
        if (oldSize > 0)
            QVERIFY(backup.startsWith(QByteArray(oldSize, 'o')));
    }

    void keepConsoleOpensButWritesToConsole() {
        const QString logDir = path("console");
        QDir().mkpath(logDir);
        // One byte over the limit, so the size of 0 below shows that the log was opened and
        // emptied although the records go to the console.
        writeFile(logDir + "/Tolvex.log", QByteArray(1048577, 'o'));
        const QString console = path("console.out");
        QCOMPARE(runInChild([&] {
                     captureConsoleInto(console);
                     Logger::setupLogFile("Tolvex.log", logDir, true, nullptr);
                     Logger::log("T", "m", "to the console");
                 }),
                 0);
        QCOMPARE(QFileInfo(logDir + "/Tolvex.log").size(), 0);
        QVERIFY(readAll(console).endsWith(" T: m: to the console\n"));
    }

    void createsMissingDirectories() {
        const QString logDir = path("a/b/c");
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     Logger::log("T", "m", "deep");
                 }),
                 0);
        QVERIFY(readAll(logDir + "/Tolvex.log").endsWith(" T: m: deep\n"));
    }

    void fallsBackToHome() {
        const QString blocked = blockedDir();
        const QString report = path("fallback-boxes.txt");
        const QString homeLog = QDir::homePath() + "/Fallback.log";
        QCOMPARE(runInChild([&] {
                     recordBoxesInto(report);
                     // No bundle is given, so the box title is the built-in "Error". A single box
                     // tells of the refused place, and logging stays on.
                     Logger::setupLogFile("Fallback.log", blocked, false, nullptr);
                     Logger::log("T", "m", "in home");
                     if (!Logger::isLogging())
                         _exit(4);
                 }),
                 0);
        const QStringList boxes = linesOf(readAll(report));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("error|Error|" + blocked + "/Fallback.log ("), qPrintable(boxes[0]));
        QVERIFY(readAll(homeLog).endsWith(" T: m: in home\n"));
    }

    void bothPlacesUnwritableSwitchesOff() {
        const QString blocked = blockedDir();
        const QString report = path("off-boxes.txt");
        const QString console = path("off-console.out");
        QTemporaryDir bundleDir;
        writeFile(bundleDir.filePath("Lang.properties"),
                  "popup.error=Fehler\npopup.warning=Achtung\npopup.continuingwithoutlogfile=Ohne Protokoll.\n");
        QCOMPARE(runInChild([&] {
                     // Puts the home directory below the plain file as well, so the second place
                     // fails like the first. The change is made in the child only.
                     qputenv("HOME", QFile::encodeName(blocked + "/home"));
                     captureConsoleInto(console);
                     recordBoxesInto(report);
                     const auto bundle = LanguageBundle::loadFrom(bundleDir.filePath("Lang"), QLocale("en"));
                     Logger::setupLogFile("Tolvex.log", blocked, false, bundle.get());
                     Logger::log("T", "m", "must not appear");
                     // Once logging is off, records and dumps go nowhere, not even to the console:
                     // the two lines found there come from the two failed attempts.
                     Logger::hexDump("T", "m", "nor this", "abc");
                     if (Logger::isLogging())
                         _exit(4);
                 }),
                 0);
        const QStringList boxes = linesOf(readAll(report));
        // One error for each place tried, in that order, and then the warning that there will be
        // no log. The titles come from the bundle.
        QCOMPARE(boxes.size(), 3);
        QVERIFY2(boxes[0].startsWith("error|Fehler|" + blocked + "/Tolvex.log ("), qPrintable(boxes[0]));
        QVERIFY2(boxes[1].startsWith("error|Fehler|" + blocked + "/home/Tolvex.log ("), qPrintable(boxes[1]));
        QCOMPARE(boxes[2], u"warning|Achtung|Ohne Protokoll.");
        const QStringList consoleLines = linesOf(readAll(console));
        QCOMPARE(consoleLines.size(), 2);
        for (const QString& line : consoleLines) {
            const QRegularExpressionMatch m = RECORD.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            QCOMPARE(m.captured(1), u"Logger");
            QCOMPARE(m.captured(2), u"setupLogFile");
            QVERIFY(m.captured(3).startsWith(u"Exception: "));
        }
    }

    void failedWriteSwitchesOff() {
        const QString report = path("full-report.txt");
        QCOMPARE(runInChild([&] {
                     // Writes to this device always fail with "no space left".
                     Logger::setupLogFile("full", "/dev", false, nullptr);
                     // The answers go to a file of their own, as the log keeps nothing. It is
                     // closed when the body returns, which writes them out before the child ends.
                     QFile r(report);
                     if (!r.open(QIODevice::WriteOnly))
                         _exit(5);
                     r.write(Logger::isLogging() ? "before=on " : "before=off ");
                     Logger::log("T", "m", "fails");
                     r.write(Logger::isLogging() ? "after=on" : "after=off");
                 }),
                 0);
        QCOMPARE(readAll(report), QByteArray("before=on after=off"));
    }

    void hexDumpBlocks_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("offsets");
        // Blocks hold 32 bytes and offsets are in hex: 70 bytes are 32 + 32 + 6 and start at 0,
        // 0x20 and 0x40. Exactly 32 bytes must not give an empty second block, and no bytes leave
        // just the head line.
        QTest::newRow("70 bytes") << 70 << QStringList{"000000", "000020", "000040"};
        QTest::newRow("32 bytes") << 32 << QStringList{"000000"};
        QTest::newRow("no bytes") << 0 << QStringList{};
    }
    void hexDumpBlocks() {
        QFETCH(int, count);
        QFETCH(QStringList, offsets);
        const QString logDir = path(QString("dump-%1").arg(count));
        QByteArray data;
        // The values wrap at 256. Byte 38 becomes 266 - 256 = 10, a line feed, which would break
        // its line in two and spoil the count below if it were printed raw.
        for (int i = 0; i < count; ++i)
            data.append(char(i * 7));
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     Logger::hexDump("Dumper", "dump", "payload\nof topic", data);
                 }),
                 0);
        const QStringList lines = linesOf(readAll(logDir + "/Tolvex.log"));
        QCOMPARE(lines.size(), 1 + offsets.size());
        const QRegularExpression head(R"(^(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d) Dumper: dump payload\\nof topic$)");
        const QRegularExpressionMatch m = head.match(lines[0]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[0]));
        const QString prefix = m.captured(1) + " Dumper: dump ";
        for (int i = 0; i < offsets.size(); ++i) {
            QVERIFY2(lines[i + 1].startsWith(prefix + offsets[i] + ": "), qPrintable(lines[i + 1]));
            // The first 8 are the six digits of the offset, the colon and the blank. The same
            // width is asked of the last block of 6 bytes, so short blocks are padded.
            QCOMPARE(lines[i + 1].size(), prefix.size() + 8 + 72 + 1 + 32);
        }
    }

    void threadsWriteWholeRecords() {
        const QString logDir = path("threads");
        constexpr int THREADS = 4;
        constexpr int RECORDS = 2000;
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     std::vector<std::thread> threads;
                     for (int t = 0; t < THREADS; ++t) {
                         threads.emplace_back([t] {
                             // Each thread has its own letter, so a piece of one record inside
                             // another would be seen.
                             const QString filler(200, QChar(u'a' + t));
                             for (int i = 0; i < RECORDS; ++i)
                                 Logger::log(QString("W%1").arg(t), "run", QString::number(i) + u' ' + filler);
                         });
                     }
                     for (auto& th : threads)
                         th.join();
                     ::usleep(100000); // a restart under way ends
                 }),
                 0);
        // About 1.9 MB: the log started again once, its first part is the backup.
        QVERIFY(QFile::exists(logDir + "/Tolvex.log.1"));
        // The backup comes first because it holds the older records. The total stays below twice
        // the limit, so one restart is enough and no part is lost.
        const QStringList lines = linesOf(readAll(logDir + "/Tolvex.log.1") + readAll(logDir + "/Tolvex.log"));
        QCOMPARE(lines.size(), THREADS * RECORDS);
        std::vector<int> next(THREADS, 0);
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = RECORD.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            const int t = m.captured(1).mid(1).toInt();
            // Threads may mix in any order, but the numbers of each one must run from 0 without
            // gap or repeat.
            QCOMPARE(m.captured(3), QString::number(next[t]++) + u' ' + QString(200, QChar(u'a' + t)));
        }
    }

    void callerNames_data() {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("method");
        QTest::newRow("member") << "void BrokerInfoDB::open(const QString&)"
                                << "BrokerInfoDB"
                                << "open";
        // An inner class is joined to its outer class with '$', whereas leading namespaces are
        // dropped, as a row further down shows.
        QTest::newRow("nested class") << "void MyJPanel::OkMessageEdit::actionPerformed(const ActionEvent&)"
                                      << "MyJPanel$OkMessageEdit"
                                      << "actionPerformed";
        // A constructor has no return type and repeats the class name; it is reported as <init>.
        QTest::newRow("constructor") << "BrokerInfoDB::BrokerInfoDB(QString)"
                                     << "BrokerInfoDB"
                                     << "<init>";
        // The return type has a blank inside its template arguments, so cutting at the first blank
        // would leave part of the type in front of the class.
        QTest::newRow("template return type") << "static std::pair<QString, QString> Logger::callerNames(const char*)"
                                              << "Logger"
                                              << "callerNames";
        QTest::newRow("namespaces dropped") << "void tolvex::test::Fixture::start()"
                                            << "Fixture"
                                            << "start";
        QTest::newRow("class template") << "void Holder<T>::take(T) [with T = int]"
                                        << "Holder"
                                        << "take";
        // A lambda is credited to the method that contains it, which the last test relies on.
        QTest::newRow("lambda in method") << "MyJPanel::addTopicMessage(const MyMqttMessage&)::<lambda()>"
                                          << "MyJPanel"
                                          << "addTopicMessage";
        // Outside a class the class name is empty, also for an anonymous namespace.
        QTest::newRow("free function") << "int main(int, char**)"
                                       << ""
                                       << "main";
        QTest::newRow("anonymous namespace") << "void {anonymous}::helper()"
                                             << ""
                                             << "helper";
    }
    void callerNames() {
        QFETCH(QString, signature);
        QFETCH(QString, cls);
        QFETCH(QString, method);
        const QByteArray sig = signature.toUtf8();
        const auto [gotClass, gotMethod] = Logger::callerNames(sig.constData());
        QCOMPARE(gotClass, cls);
        QCOMPARE(gotMethod, method);
    }

    void oneArgumentFormNamesItsCaller() {
        const QString logDir = path("caller");
        QCOMPARE(runInChild([&] {
                     Logger::setupLogFile("Tolvex.log", logDir, false, nullptr);
                     // This call sits in a lambda, yet the record has to name the test method
                     // around it.
                     Logger::log("named by the compiler");
                 }),
                 0);
        QVERIFY(readAll(logDir + "/Tolvex.log")
                    .endsWith(" LoggerTest: oneArgumentFormNamesItsCaller: named by the compiler\n"));
    }
};

TOLVEX_TEST_MAIN_CORE(LoggerTest)
#include "LoggerTest.moc"
