#include "mqtttools/core/ToolDataFiles.h"
#include "support/PythonCsv.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tolvex::test;

namespace {
const QStringList MMA_HEADER{"\"Time\"",       "\"1 Minute\"",   "\"5 Minutes\"",  "\"10 Minutes\"",
                             "\"15 Minutes\"", "\"30 Minutes\"", "\"45 Minutes\"", "\"60 Minutes\""};

QList<ToolDataFiles::Row> mmaRows(const QStringList& topics, int base) {
    QList<ToolDataFiles::Row> rows;
    for (const QString& t : topics) {
        QStringList values;
        for (int w = 0; w < 7; ++w)
            values << QString::number(base + w);
        rows.append({t, values});
    }
    return rows;
}
} // namespace

class ToolDataFilesTest : public QObject {
    Q_OBJECT

private slots:
    // A topic alone in its folder gets the plain name: no suffix, white space of any script joined like
    // blanks, and never more than 255 bytes of UTF-8.
    void topicFileNames_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("fileName");
        const QString e = QString(QChar(0x00E9));                    // 2 bytes of UTF-8
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes, two UTF-16 units
        QTest::newRow("plain") << "sensors"
                               << "sensors.csv";
        QTest::newRow("one separator") << "a8v/a"
                                       << "a8v_a.csv";
        QTest::newRow("separators, blank, colon") << "a/b c:d"
                                                  << "a_b_c_d.csv";
        QTest::newRow("percent") << "x%y"
                                 << "x_y.csv";
        QTest::newRow("blank run") << "p  q"
                                   << "p_q.csv";
        QTest::newRow("colon run") << "r::s"
                                   << "r_s.csv";
        QTest::newRow("tab run") << "t\t\tu"
                                 << "t_u.csv";
        QTest::newRow("no-break space") << QString::fromUtf8("n\xC2\xA0o") << "n_o.csv";
        QTest::newRow("ideographic and em spaces in one run")
            << QString::fromUtf8("i\xE3\x80\x80\xE2\x80\x83 j") << "i_j.csv";
        QTest::newRow("non-ASCII letters kept")
            << QString::fromUtf8("t/\xC3\xA9t\xC3\xA9") << "t_" + e + "t" + e + ".csv";
        QTest::newRow("parent steps") << "a/../../b"
                                      << "a_____b.csv";
        QTest::newRow("dots only") << ".."
                                   << "__.csv";
        QTest::newRow("hidden") << ".x"
                                << "_x.csv";
        QTest::newRow("backslash and refused") << "c:\\w<*>?"
                                               << "c__w____.csv";
        QTest::newRow("tilde cannot fake a suffix") << "a~1234abcd"
                                                    << "a_1234abcd.csv";
        QTest::newRow("empty") << ""
                               << "_.csv";
        QTest::newRow("198 characters kept") << QString(198, 'k') << QString(198, 'k') + ".csv";
        QTest::newRow("200 characters kept") << QString(200, 'k') << QString(200, 'k') + ".csv";
        QTest::newRow("250 characters cut to 200") << QString(250, 'k') << QString(200, 'k') + ".csv";
        QTest::newRow("300 bytes cut to 255 with .csv") << e.repeated(150) << e.repeated(125) + ".csv";
        QTest::newRow("surrogate pairs not split") << smile.repeated(150) << smile.repeated(62) + ".csv";
    }
    void topicFileNames() {
        QFETCH(QString, topic);
        QFETCH(QString, fileName);
        QTemporaryDir settings;
        ToolDataFiles files(settings.path(), "VMC", "p", {});
        QCOMPARE(QFileInfo(files.pathOf(topic)).fileName(), fileName);
        QVERIFY(fileName.toUtf8().size() <= 255);
    }

    // Topics that map onto one name never share a file: the first keeps the name, or the topic that is its
    // own file name when they come in the same minute; the others get the suffix. Files read back apart.
    void collidingTopicsGetTheSuffix() {
        QTemporaryDir settings;
        ToolDataFiles files(settings.path(), "VMC", "p", {"\"Time\"", "\"Message Count\""});
        QVERIFY(files.prepare(true, false));
        QVERIFY(files.writeMinute("10:00:00", {{"a/b", {"1"}}, {"a%b", {"2"}}, {"a_b", {"3"}}}).ok);
        QCOMPARE(QFileInfo(files.pathOf("a_b")).fileName(), QString("a_b.csv"));
        const QString slash = QFileInfo(files.pathOf("a/b")).fileName();
        const QString percent = QFileInfo(files.pathOf("a%b")).fileName();
        QVERIFY2(QRegularExpression("^a_b~[0-9a-f]{8}\\.csv$").match(slash).hasMatch(), qPrintable(slash));
        QVERIFY(percent != slash && percent.startsWith("a_b~"));
        // Fixed for the run, and the same in the next run, so Append finds the same files.
        QVERIFY(files.writeMinute("10:01:00", {{"a_b", {"4"}}, {"a/b", {"5"}}}).ok);
        ToolDataFiles next(settings.path(), "VMC", "p", {});
        next.pathOf("a_b");
        QCOMPARE(QFileInfo(next.pathOf("a/b")).fileName(), slash);
        const QJsonObject read = readCsvWithPython(files.directory());
        QCOMPARE(read.size(), 3);
        QCOMPARE(csvRowOf(read.value("a_b.csv").toArray().at(2)), (QStringList{"10:01:00", "4"}));
        QCOMPARE(csvRowOf(read.value(slash).toArray().at(2)), (QStringList{"10:01:00", "5"}));
        QCOMPARE(read.value(percent).toArray().size(), 2);

        // The first to come keeps the plain name; long topics that agree in their first 200 characters too.
        ToolDataFiles later(settings.path(), "MMA", "p", {});
        QCOMPARE(QFileInfo(later.pathOf("m n")).fileName(), QString("m_n.csv"));
        QVERIFY(QFileInfo(later.pathOf("m_n")).fileName().startsWith("m_n~"));
        const QString longA = QString(250, 'L') + "a", longB = QString(250, 'L') + "b";
        QCOMPARE(QFileInfo(later.pathOf(longA)).fileName(), QString(200, 'L') + ".csv");
        const QString cut = QFileInfo(later.pathOf(longB)).fileName();
        QVERIFY2(cut.startsWith(QString(200, 'L') + "~") && cut.toUtf8().size() <= 255, qPrintable(cut));
        const QString wide = QString(QChar(0x00E9)).repeated(150);
        later.pathOf(wide);
        QVERIFY(QFileInfo(later.pathOf(wide + "x")).fileName().toUtf8().size() <= 255);
    }

    // Folder names: a changed profile name is always suffixed, so two profiles never share a folder.
    void profileFoldersKeptApart() {
        QCOMPARE(ToolDataFiles::fileNameComponent("broker"), QString("broker"));
        const QString a = ToolDataFiles::fileNameComponent("a/b");
        QVERIFY(a.startsWith("a_b~"));
        QVERIFY(a != ToolDataFiles::fileNameComponent("a_b"));
        QVERIFY(a != ToolDataFiles::fileNameComponent("a%b"));
        QCOMPARE(a, ToolDataFiles::fileNameComponent("a/b"));
        QVERIFY(ToolDataFiles::fileNameComponent(QString(300, QChar(0x00E9))).toUtf8().size() <= 240);
    }

    // A hostile profile and topic write below the tool's folder only; Python reads every row back whole.
    void filesStayInsideAndReadBack() {
        QTemporaryDir settings;
        ToolDataFiles files(settings.path(), "MMA", "../x", MMA_HEADER);
        QVERIFY(files.prepare(true, false));
        const QStringList topics{"a/../../b", "a/b", "a_b", QString::fromUtf8("t/\xc3\xa9t\xc3\xa9, \"quoted\"")};
        QVERIFY(files.writeMinute("10:00:00", mmaRows(topics, 1)).ok);
        QVERIFY(files.writeMinute("10:01:00", mmaRows(topics, 100)).ok);
        QVERIFY(files.writeMinute("10:02:00", mmaRows({"late/topic"}, 7)).ok);

        const QString toolFolder = QDir(settings.path()).filePath("Tolvex/MMA");
        QVERIFY(files.directory().startsWith(toolFolder + "/"));
        QDirIterator all(settings.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int count = 0;
        while (all.hasNext()) {
            const QString path = all.next();
            QVERIFY2(QFileInfo(path).canonicalFilePath().startsWith(QFileInfo(toolFolder).canonicalFilePath() + "/"),
                     qPrintable(path));
            ++count;
        }
        QCOMPARE(count, 5);

        const QJsonObject read = readCsvWithPython(files.directory());
        QCOMPARE(read.size(), 5);
        const QStringList header = csvRowOf(read.begin().value().toArray().at(0));
        QCOMPARE(header, (QStringList{"Time", "1 Minute", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes",
                                      "45 Minutes", "60 Minutes"}));
        for (const QString& topic : topics) {
            const QJsonArray rows = read.value(QFileInfo(files.pathOf(topic)).fileName()).toArray();
            QCOMPARE(rows.size(), 3);
            QCOMPARE(csvRowOf(rows.at(0)), header);
            QCOMPARE(csvRowOf(rows.at(1)), (QStringList{"10:00:00", "1", "2", "3", "4", "5", "6", "7"}));
            QCOMPARE(csvRowOf(rows.at(2)).size(), header.size());
            QCOMPARE(csvRowOf(rows.at(2)).at(7), QString("106"));
        }
        // A topic first seen later still starts its file with the header.
        const QJsonArray late = read.value(QFileInfo(files.pathOf("late/topic")).fileName()).toArray();
        QCOMPARE(csvRowOf(late.at(0)), header);
        QCOMPARE(late.size(), 2);
    }

    // A new run with Append adds rows to the old files and no second header; without Append only the tool's
    // *.csv files are deleted.
    void prepareByTheTwoChoices() {
        QTemporaryDir settings;
        const QStringList header{"\"Time\"", "\"Message Count\""};
        {
            ToolDataFiles first(settings.path(), "VMC", "p", header);
            QVERIFY(first.prepare(false, false)); // the folder is made even when nothing is written
            QVERIFY(QFileInfo(first.directory()).isDir());
            QVERIFY(first.writeMinute("09:00:00", {{"t", {"5"}}}).ok);
        }
        ToolDataFiles again(settings.path(), "VMC", "p", header);
        QVERIFY(again.prepare(true, true));
        QVERIFY(again.writeMinute("09:01:00", {{"t", {"6"}}}).ok);
        QJsonArray rows = readCsvWithPython(again.directory()).value("t.csv").toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(csvRowOf(rows.at(0)), (QStringList{"Time", "Message Count"}));
        QCOMPARE(csvRowOf(rows.at(2)), (QStringList{"09:01:00", "6"}));

        const QDir dir(again.directory());
        QVERIFY(dir.mkpath("sub"));
        QFile(dir.filePath("keep.txt")).open(QIODevice::WriteOnly);
        QFile(dir.filePath("sub/inner.csv")).open(QIODevice::WriteOnly);
        ToolDataFiles fresh(settings.path(), "VMC", "p", header);
        QVERIFY(fresh.prepare(true, false));
        QVERIFY(!dir.exists("t.csv"));
        QVERIFY(dir.exists("keep.txt"));
        QVERIFY(dir.exists("sub/inner.csv"));
    }

    // A file that cannot be written is reported at its first failure only; the other topics are still written.
    void writeFailureReportedOnce() {
        QTemporaryDir settings;
        ToolDataFiles files(settings.path(), "VMC", "p", {"\"Time\"", "\"Message Count\""});
        QVERIFY(files.prepare(true, false));
        QVERIFY(QDir().mkpath(files.pathOf("blocked"))); // a folder where the file should be
        const QList<ToolDataFiles::Row> rows{{"blocked", {"1"}}, {"fine", {"2"}}};
        const auto first = files.writeMinute("10:00:00", rows);
        QVERIFY(!first.ok);
        QVERIFY(first.firstFailure.contains("blocked.csv"));
        const auto second = files.writeMinute("10:01:00", rows);
        QVERIFY(!second.ok);
        QVERIFY(second.firstFailure.isEmpty());
        QCOMPARE(readCsvWithPython(files.directory()).value("fine.csv").toArray().size(), 3);
    }
};

TOLVEX_TEST_MAIN_CORE(ToolDataFilesTest)
#include "ToolDataFilesTest.moc"
