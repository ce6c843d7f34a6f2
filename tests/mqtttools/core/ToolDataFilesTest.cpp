#include "mqtttools/core/ToolDataFiles.h"
#include "support/PythonCsv.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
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
    void fileNameComponents_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem"); // the name before any "~" suffix
        QTest::addColumn<bool>("suffixed");
        QTest::newRow("plain") << "sensors"
                               << "sensors" << false;
        QTest::newRow("underscores stay") << "a_b"
                                          << "a_b" << false;
        QTest::newRow("separators, blank, colon") << "a/b c:d"
                                                  << "a_b_c_d" << true;
        QTest::newRow("percent") << "x%y"
                                 << "x_y" << true;
        QTest::newRow("blank run") << "p  q"
                                   << "p_q" << true;
        QTest::newRow("colon run") << "r::s"
                                   << "r_s" << true;
        QTest::newRow("parent steps") << "a/../../b"
                                      << "a_____b" << true;
        QTest::newRow("dots only") << ".."
                                   << "__" << true;
        QTest::newRow("hidden") << ".x"
                                << "_x" << true;
        QTest::newRow("backslash and refused") << "c:\\w<*>?"
                                               << "c__w____" << true;
        QTest::newRow("tilde cannot fake a suffix") << "a~1234abcd"
                                                    << "a_1234abcd" << true;
        QTest::newRow("empty") << ""
                               << "_" << true;
    }
    void fileNameComponents() {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(bool, suffixed);
        const QString out = ToolDataFiles::fileNameComponent(name);
        QCOMPARE(out.section(QLatin1Char('~'), 0, 0), stem);
        QCOMPARE(out.contains(QLatin1Char('~')), suffixed);
        QVERIFY(!out.contains(QLatin1String("..")));
        QVERIFY(!out.contains(QLatin1Char('/')) && !out.contains(QLatin1Char('\\')));
    }

    void collisionsKeptApart() {
        const QString a = ToolDataFiles::fileNameComponent("a/b");
        QVERIFY(a != ToolDataFiles::fileNameComponent("a_b"));
        QVERIFY(a != ToolDataFiles::fileNameComponent("a%b"));
        QCOMPARE(a, ToolDataFiles::fileNameComponent("a/b")); // stable across runs, so Append finds the file
    }

    void longNamesFitInAFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxChars");
        QTest::newRow("198 ASCII kept") << QString(198, 'k') << 198;
        QTest::newRow("200 ASCII kept") << QString(200, 'k') << 200;
        QTest::newRow("250 ASCII cut") << QString(250, 'k') << 209;
        QTest::newRow("multi-byte cut") << QString(180, QChar(0x00E9)) << 124;
        QTest::newRow("surrogate pairs not split") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(150) << 124;
    }
    void longNamesFitInAFileName() {
        QFETCH(QString, name);
        QFETCH(int, maxChars);
        const QString out = ToolDataFiles::fileNameComponent(name);
        QVERIFY(out.size() <= maxChars);
        QVERIFY((out + ".csv").toUtf8().size() <= 255);
        QCOMPARE(QString::fromUtf8(out.toUtf8()), out);
        QVERIFY(!out.isEmpty() && !out.back().isHighSurrogate());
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
