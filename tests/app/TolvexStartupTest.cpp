/*
 * Runs the built executable as a child process and judges its start-up from outside, by the exit
 * code, the log text and the files it leaves in its home folder. launch() starts a process and
 * hands back its handle, finish() turns the handle into a result, and start() does both for a
 * single run. Tests that need earlier state fill a home folder first, run the program there and
 * then read the databases, settings or file modes back. Passing the same home to two runs shows
 * what a second start does to the files of the first. Homes made by launch() stay until the test
 * process ends, so a result's home can still be read after its run.
 */
#include "support/ProgramRun.h"
#include "support/SqliteProbe.h"
#include "support/TestMain.h"
#include "utils/handlers/ProcessMemoryLimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace tolvex::test;

// The real tolvex executable, started offscreen with a home folder of its own per run. A main window
// closes itself after its first paint; start-up boxes close themselves.
class TolvexStartupTest : public QObject {
    Q_OBJECT

    using Run = ProgramRun::Result;
    using Started = std::unique_ptr<ProgramRun>;

    static QString executable() { return ProgramRun::executable(); }

    static QString settingsFile(const QString& home) { return home + "/.config/Brantwick/Tolvex.ini"; }

    // Starts the program in home (a fresh folder when empty).
    static Started launch(const QStringList& args, QString home = QString(), const QString& program = executable(),
                          const QString& pathPrefix = QString(), qint64 dataLimit = 0) {
        // QTemporaryDir deletes its folder when destroyed, and the tests look into run.home after
        // the program has ended, so the folders have to outlive this call. They are held by
        // shared_ptr because a QTemporaryDir cannot be copied, which the list needs.
        static QList<std::shared_ptr<QTemporaryDir>> homes;
        // A test that wants two runs in one home passes the path itself, for example the home of
        // the first run's result; leaving it empty twice gives two unrelated folders.
        if (home.isEmpty()) {
            homes.append(std::make_shared<QTemporaryDir>());
            home = homes.last()->path();
        }
        // The handle goes back without a wait, which lets toolCodes() have many processes running
        // side by side. A data limit can be given here alone: start() has no parameter for it.
        return std::make_unique<ProgramRun>(args, home, program, pathPrefix, dataLimit);
    }

    static Run finish(Started& started) { return started->finish(); }

    static Run start(const QStringList& args, const QString& home = QString(), const QString& program = executable(),
                     const QString& pathPrefix = QString()) {
        Started started = launch(args, home, program, pathPrefix);
        return finish(started);
    }

    static mode_t modeOf(const QString& path) {
        // The mask drops the file type and keeps the permission bits: a regular file's 0100600
        // becomes 0600. When stat fails the result is 07777, a mode no test expects, so a missing
        // file fails the comparison.
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(07777);
    }

    static int timeZoneColumns(const QString& db) {
        SqliteProbe probe(db);
        return probe.scalar("select count(*) from pragma_table_info('Brokers') where name='TimeZone'").toInt();
    }

private slots:
    // When this check fails, Qt Test skips the test functions, so a missing executable is reported
    // once with its path and not as a failure of each test.
    void initTestCase() { QVERIFY2(QFile::exists(executable()), qPrintable(executable())); }

    // Each row pairs the arguments with the command the log must name; "null" is the literal text
    // logged when no command was recognised. The last row shows that case does not matter and that
    // a second argument is ignored, although HC alone opens a tool in toolCodes().
    void codeOpensTheMainWindow_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("argCmd");
        QTest::newRow("no code") << QStringList{} << "null";
        QTest::newRow("empty code") << QStringList{""} << "null";
        QTest::newRow("unknown code") << QStringList{"nonsense"} << "null";
        QTest::newRow("tolvex") << QStringList{"tolvex"} << "TOLVEX";
        QTest::newRow("TolVex, more ignored") << QStringList{"TolVex", "HC"} << "TOLVEX";
    }
    void codeOpensTheMainWindow() {
        QFETCH(QStringList, args);
        QFETCH(QString, argCmd);
        const Run run = start(args);
        QCOMPARE(run.exitCode, 0);
        // The newline ends the match, so a longer command that merely begins with the expected one
        // does not pass.
        QVERIFY2(run.log.contains("Post translation : argCmd=" + argCmd + "\n"), qPrintable(run.log.left(2000)));
        // The marker file in the home folder shows that a window was painted; the log line below
        // shows only that the main window's code was reached.
        QVERIFY(QFile::exists(run.home + "/painted"));
        QVERIFY(run.log.contains("MainTableFrame()"));
        // The logger's closing line shows that the program went through its own shutdown, which an
        // exit code of 0 does not prove by itself.
        QVERIFY(run.log.contains("Logger: closeLogFile: Ending."));
        QVERIFY(QFile::exists(run.home + "/Brantwick/BrokerInfo.db"));
        QVERIFY(QFile::exists(run.home + "/Brantwick/UserFormats.db"));
    }

    // A tool code opens that tool alone, and closing it ends the process with 0; a tool whose window is
    // not part of the program yet is refused with a box, and the process ends without a window. All
    // codes run at once.
    void toolCodes() {
        // Decides which outcome a tool of the table below must have: a name in this list has to
        // paint a window and end with 0, a name left out has to be refused with a box and end with
        // 1. The entries are tool names, not codes.
        const QStringList openingTools{"TextEditor",
                                       "TailFile",
                                       "CompareFileToFile",
                                       "HexConverter",
                                       "HexEditor",
                                       "XMLEditor",
                                       "BrokerStatusMonitor",
                                       "FindDeleteRetainedMessages",
                                       "MessageMovingAverage",
                                       "VisualMessageCount",
                                       "VisualizeMessageData",
                                       "PingBroker",
                                       "SubscribeServer",
                                       "PublishServer"};
        // Code, tool name, and the name the refusal shows (the tool's menu text).
        struct Tool {
            QString code, name, shown;
        };
        // The name must match the logged argCmd exactly, while the third text is compared with the
        // refusal box. The two can differ in more than spaces, as for FindDeleteRetainedMessages
        // and "Find Retained Messages".
        const QList<Tool> tools = {{"HC", "HexConverter", "Hex Converter"},
                                   {"HE", "HexEditor", "Hex Editor"},
                                   {"TF", "TailFile", "Tail File"},
                                   {"TE", "TextEditor", "Text Editor"},
                                   {"VD", "CompareFileToFile", "Compare File to a File"},
                                   {"XE", "XMLEditor", "XML Editor"},
                                   {"SUB", "SubscribeServer", "Subscribe Server"},
                                   {"PUB", "PublishServer", "Publish Server"},
                                   {"BSM", "BrokerStatusMonitor", "Broker Status Monitor"},
                                   {"PB", "PingBroker", "Ping Broker"},
                                   {"VMC", "VisualMessageCount", "Visual Message Count"},
                                   {"MMA", "MessageMovingAverage", "Message Moving Average"},
                                   {"FDRM", "FindDeleteRetainedMessages", "Find Retained Messages"},
                                   {"VMD", "VisualizeMessageData", "Visualize Message Data"}};
        // The two lists grow in step: cases[i] describes runs[i], so an entry must be added to
        // both or to neither. Each tool is started twice, for example with "HC" and "hc".
        QList<QPair<QString, Tool>> cases;
        // A std::vector, since the handles are unique_ptrs and can be moved but not copied.
        std::vector<Started> runs;
        for (const Tool& tool : tools)
            for (const QString& given : {tool.code, tool.code.toLower()}) {
                cases.append({given, tool});
                // No home is given, so each process has a folder of its own and the painted marker
                // of one cannot be taken for that of another.
                runs.push_back(launch({given}));
            }
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& [code, entry] = cases.at(static_cast<qsizetype>(i));
            const QString& tool = entry.name;
            const Run run = finish(runs[i]);
            // Many runs share this one test function, so the message starts with the code that
            // failed, followed by the end of its log. The bytes are kept in a variable because
            // constData() points into them.
            const QByteArray what = (code + ": " + run.log.right(1500)).toUtf8();
            QVERIFY2(run.log.contains("Post translation : argCmd=" + tool + "\n"), what.constData());
            // A tool must not bring the main window up beside it, even where its own window opens
            // correctly.
            QVERIFY2(!run.log.contains("MainTableFrame()"), what.constData());
            if (openingTools.contains(tool)) {
                // The tool's window alone: it paints, closes itself, and its closing ends the process.
                QVERIFY2(QFile::exists(run.home + "/painted"), what.constData());
                QVERIFY2(!run.log.contains("is not available"), what.constData());
                QVERIFY2(run.exitCode == 0, what.constData());
                continue;
            }
            QVERIFY2(!QFile::exists(run.home + "/painted"), what.constData());
            QVERIFY2(run.log.contains("StartupBox: show: Error: The tool " + entry.shown + " is not available"),
                     what.constData());
            QVERIFY2(run.exitCode == 1, what.constData());
        }
    }

    // The column count goes from 0 to 1 on the first start and stays 1 on the second. SQLite
    // allows no second column of the same name, so the second run's exit code matters as much as
    // its count: it shows that the upgrade is not tripped up by its own earlier work.
    void olderBrokerFileGainsTimeZoneOnce() {
        QTemporaryDir home;
        const QString db = home.filePath("Brantwick/BrokerInfo.db");
        // SQLite creates a missing database file but not the folder it lies in.
        QVERIFY(QDir().mkpath(home.filePath("Brantwick")));
        {
            // The block ends this probe before the program opens the same file.
            SqliteProbe probe(db);
            QVERIFY(probe.exec("CREATE TABLE Groups (Id INTEGER PRIMARY KEY, Name TEXT)"));
            // The table is made without TimeZone, and it holds a row so that the test can tell an
            // added column from a table built anew.
            QVERIFY(probe.exec("CREATE TABLE Brokers (Id INTEGER PRIMARY KEY, BrkrProfileName TEXT, HostName TEXT)"));
            QVERIFY(probe.exec("insert into Brokers (BrkrProfileName, HostName) values ('Old', 'old.example')"));
        }
        QCOMPARE(timeZoneColumns(db), 0);
        QCOMPARE(start({}, home.path()).exitCode, 0);
        QCOMPARE(timeZoneColumns(db), 1);
        QCOMPARE(start({}, home.path()).exitCode, 0);
        QCOMPARE(timeZoneColumns(db), 1);
        // A Brokers table dropped and created again would also have one TimeZone column; the old
        // row still being there rules that out.
        SqliteProbe probe(db);
        QCOMPARE(probe.scalar("select HostName from Brokers where BrkrProfileName='Old'").toString(),
                 QString("old.example"));
    }

    // The settings folder and the files that hold profiles, layouts, the log and the preferences are
    // for their owner alone: made so, and tightened at start where they were left open (the owner's own
    // rights are kept). A file of another owner is left alone.
    void settingsFilesAreTheOwnersAlone() {
        // The first run shows the modes the program gives to what it creates. The same files are
        // then loosened and the program started again in the same home, which shows the
        // tightening.
        const Run fresh = start({});
        QCOMPARE(fresh.exitCode, 0);
        const QString folder = fresh.home + "/Brantwick";
        const QStringList files{folder + "/BrokerInfo.db", folder + "/UserFormats.db", folder + "/Tolvex.log",
                                settingsFile(fresh.home)};
        QCOMPARE(modeOf(folder), mode_t(0700));
        for (const QString& file : files)
            QVERIFY2(modeOf(file) == 0600, qPrintable(file + " " + QString::number(modeOf(file), 8)));

        // Group and others get read access back, so that the next start has something to take
        // away.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        for (const QString& file : files)
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        // UserFormats.db is made read-only even for its owner. Tightening must remove the rights
        // of group and others without granting the owner any: 0444 becomes 0400, whereas 0644
        // becomes 0600.
        QVERIFY(::chmod(QFile::encodeName(files.at(1)).constData(), 0444) == 0);
        const QString foreign = folder + "/foreign.txt";
        QFile(foreign).open(QIODevice::WriteOnly);
        QVERIFY(::chmod(QFile::encodeName(foreign).constData(), 0644) == 0);
        // Giving a file to another user takes root's rights, so the foreign file's owner is
        // changed, and its mode checked afterwards, only in a run as root.
        const bool root = ::geteuid() == 0;
        if (root)
            QVERIFY(::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0);
        QCOMPARE(start({}, fresh.home).exitCode, 0);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(files.at(0)), mode_t(0600));
        QCOMPARE(modeOf(files.at(1)), mode_t(0400));
        QCOMPARE(modeOf(files.at(2)), mode_t(0600));
        QCOMPARE(modeOf(files.at(3)), mode_t(0600));
        if (root)
            QCOMPARE(modeOf(foreign), mode_t(0644));
    }

    // The budget for held messages at start follows the process's data limit and the INI setting.
    void heldMessagesBudgetAtStart() {
        constexpr qint64 MB = 1024 * 1024;
        // Cuts the budget's line out of the log, up to its newline. A log without such a line
        // gives an empty string, which equals none of the expected texts.
        const auto budgetIn = [](const QString& log) {
            const qsizetype at = log.indexOf("Held messages budget=");
            return at < 0 ? QString() : log.mid(at, log.indexOf('\n', at) - at);
        };
        // The machine and the cgroup of this test are the program's too.
        qint64 machine = ProcessMemoryLimits::physicalMemory() / 4;
        // The smallest bound wins: a quarter of the physical memory, half of the cgroup's limit
        // and half of the data limit. With 16 GB of memory and a cgroup limit of 4 GB the bounds
        // are 4096 MB and 2048 MB, so 2048 MB is expected. A limit that is not set leaves the
        // value as it is.
        if (const auto cgroup = ProcessMemoryLimits::cgroupLimit())
            machine = std::min(machine, *cgroup / 2);
        const QString plain = budgetIn(start({}).log);
        // A child process inherits its parent's resource limits, so a data limit on this test
        // bounds the program as well. The division by MB below drops the remainder.
        if (const auto data = ProcessMemoryLimits::dataLimit())
            machine = std::min(machine, *data / 2);
        QCOMPARE(plain, QString("Held messages budget=%1 MB").arg(machine / MB));

        QTemporaryDir home;
        QDir().mkpath(home.filePath(".config/Brantwick"));
        // The settings object is a temporary: it ends with this statement and writes the file
        // then, before the program reads it. The number set here replaces the computed budget.
        QSettings(settingsFile(home.path()), QSettings::IniFormat).setValue("Tolvex/HeldMessagesBudgetMB", 100);
        QCOMPARE(budgetIn(start({}, home.path()).log), QString("Held messages budget=100 MB"));

#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's shadow memory does not fit under a data limit");
#else
        // Half of 3072 MB is the 1536 MB expected below.
        const qint64 limit = 3072 * MB;
        // Where memory or cgroup already allow 1536 MB or less, the data limit would not be what
        // decides the budget, and the check would prove nothing about it.
        if (machine <= limit / 2)
            QSKIP("the machine or its cgroup gives less than a data limit of 3 GB would");
        Started limited = launch({}, QString(), executable(), QString(), limit);
        QCOMPARE(budgetIn(finish(limited).log), QString("Held messages budget=1536 MB"));
#endif
    }

    // Writes the settings a reset must remove together with three it must keep, then compares the
    // complete list of keys left. A key that survives by mistake and a key deleted by mistake both
    // fail the test.
    void resetRemovesExactlyTheListedSettings() {
        QTemporaryDir home;
        {
            // The block ends the settings object, which writes the file before the program starts.
            QDir().mkpath(home.filePath(".config/Brantwick"));
            QSettings s(settingsFile(home.path()), QSettings::IniFormat);
            for (const char* key : {"MainWindowWidth",
                                    "MainWindowHeight",
                                    "MainWindowPosX",
                                    "MainWindowPosY",
                                    "EditWindowWidth",
                                    "FontFixedWidthSize",
                                    "LargeFont",
                                    "MainToolbarPosition",
                                    "Locale",
                                    "ShowBroker",
                                    "ShowStatus",
                                    "ShowMH",
                                    "ShowMP",
                                    "PositionBroker",
                                    "PositionStatus",
                                    "PositionMH",
                                    "PositionMP",
                                    "MainLeftDockWidth",
                                    "MainRightDockWidth",
                                    "LastAccessedBrokerProfile",
                                    "LastAccessedFoldPanel"})
                s.setValue(QString("Tolvex/") + key, "5");
            // These two lie in the same group as the keys above but are not reset: the
            // variable-width font size stays although the fixed-width one goes.
            s.setValue("Tolvex/FontVariableWidthSize", "14");
            s.setValue("Tolvex/RecentFiles/0", "/tmp/kept.txt");
            // The same key is written under ten nodes. Nine lose it and tools/PB keeps it, so the
            // reset has to go by its list of nodes and not by the key's name.
            for (const char* node : {"tools/BSM", "tools/PS", "tools/SS", "filetools/HC", "filetools/HE",
                                     "filetools/TE", "filetools/TF", "filetools/VD", "filetools/XE", "tools/PB"})
                s.setValue(QString(node) + "/MainWindowPosX", "7");
        }
        const Run run = start({"rg"}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.log.contains("Post translation : argCmd=ResetGUI\n"));
        QVERIFY(run.log.contains("Resetting GUI preferences."));
        QVERIFY(run.log.contains("StartupBox: show: Preferences reset.: Preferences reset."));
        QVERIFY(!run.log.contains("MainTableFrame()"));

        QSettings s(settingsFile(home.path()), QSettings::IniFormat);
        // Sorted, so that the comparison does not depend on the order in which the keys are
        // reported.
        QStringList left = s.allKeys();
        left.sort();
        QCOMPARE(left,
                 (QStringList{"Tolvex/FontVariableWidthSize", "Tolvex/RecentFiles/0", "tools/PB/MainWindowPosX"}));
    }

    // Help hands the guide beside the executable to the desktop's opener and opens no window.
    void helpOpensTheGuide() {
        // This folder holds a script named xdg-open and is passed as the path prefix, so the
        // program finds the script in place of the desktop's real opener. The script writes each
        // argument it gets on a line of its own.
        QTemporaryDir bin;
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + bin.filePath("opened").toUtf8() + "\"\n");
        // Closed before the run: the text has to be on disk, and Linux refuses to execute a file
        // that is still open for writing.
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const Run run = start({"Help"}, QString(), executable(), bin.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.log.contains("Post translation : argCmd=Help\n"));
        QVERIFY(!run.log.contains("MainTableFrame()"));
        const QString guide = QFileInfo(executable()).absolutePath() + "/Tolvex_User_Guide.pdf";
        // canonicalFilePath() is empty for a file that does not exist, so without this check two
        // missing files would compare as equal at the end.
        QVERIFY(QFile::exists(guide));
        QFile opened(bin.filePath("opened"));
        // The opener is a process of its own and may write its file after the program has ended,
        // hence the wait.
        QTRY_VERIFY(opened.exists());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QString handed = QString::fromUtf8(opened.readAll()).trimmed();
        // The guide may be handed over as a file URL or as a plain path; both are brought to one
        // canonical path before they are compared.
        QCOMPARE(QFileInfo(QUrl(handed).isLocalFile() ? QUrl(handed).toLocalFile() : handed).canonicalFilePath(),
                 QFileInfo(guide).canonicalFilePath());
    }

    // Without the guide beside it, Help says so in a box and ends with a failure status.
    void helpWithoutGuide() {
        QTemporaryDir bin;
        // The executable is copied by itself into an empty folder, so no guide lies beside it.
        // QFile::copy keeps the permissions, which leaves the copy executable.
        const QString copy = bin.filePath("tolvex");
        QVERIFY(QFile::copy(executable(), copy));
        const Run run = start({"HELP"}, QString(), copy);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.log.contains("StartupBox: show: Error: The user guide was not found: " +
                                 bin.filePath("Tolvex_User_Guide.pdf")));
    }
};

TOLVEX_TEST_MAIN_CORE(TolvexStartupTest)
#include "TolvexStartupTest.moc"
