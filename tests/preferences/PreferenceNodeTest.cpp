/*
 * Covers the node layer beneath the preference classes: how class names and free text become node
 * paths, how typed values are stored and read, and what removing or clearing a node leaves in
 * place. A node is addressed by its path in the one shared store, so two node objects with the
 * same path see the same values. The last tests turn to the store itself, to the result of a flush
 * when the file cannot be written and to writes from another thread.
 */
#include "support/TestMain.h"

#include "preferences/PreferenceNode.h"
#include "preferences/PreferenceStore.h"

#include <QDir>
#include <QFile>

#include <thread>

class PreferenceNodeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PreferenceStore::settings().clear(); }

    // The store file must lie below the home folder in force for the test run. init clears the
    // whole store, so a file anywhere else would lose its contents.
    void storeLivesInTheIsolatedHome() {
        QVERIFY(PreferenceStore::fileName().startsWith(QDir::homePath()));
        QVERIFY(PreferenceStore::fileName().endsWith("Brantwick/Tolvex.ini"));
    }

    // Both the dot and the double colon separate the parts of a class name and become a slash, so
    // a.b.Tool is the node Tool inside b inside a.
    void classNodes_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "Tolvex"
                               << "Tolvex";
        QTest::newRow("dotted") << "a.b.Tool"
                                << "a/b/Tool";
        QTest::newRow("scoped") << "tools::Tail"
                                << "tools/Tail";
    }
    void classNodes() {
        QFETCH(QString, className);
        QFETCH(QString, path);
        QCOMPARE(PreferenceNode::forClass(className).absolutePath(), path);
    }

    void escapeName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ordinary") << "Local broker"
                                  << "Local broker";
        QTest::newRow("unicode") << QString::fromUtf8("Büro-Ä") << QString::fromUtf8("Büro-Ä");
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb";
        QTest::newRow("parent path") << "../x"
                                     << "..%2Fx";
        QTest::newRow("backslash") << "a\\b"
                                   << "a%5Cb";
        QTest::newRow("percent") << "50%"
                                 << "50%25";
        // The percent sign is escaped too. Otherwise the names a/b and a%2Fb would both end up as
        // a%2Fb and share a node.
        QTest::newRow("looks encoded") << "a%2Fb"
                                       << "a%252Fb";
        // An escaped name has 25, 2F or 5C after each percent sign, so the mark %_ cannot arise
        // from a name itself. It stands alone for the empty name and in front of reserved names.
        QTest::newRow("empty") << ""
                               << "%_";
        QTest::newRow("reserved") << "ColumnSize"
                                  << "%_ColumnSize";
        // Reserved names are compared without regard to case, but the name keeps its own case
        // behind the mark.
        QTest::newRow("reserved other case") << "columnsize"
                                             << "%_columnsize";
    }
    void escapeName() {
        QFETCH(QString, name);
        QFETCH(QString, escaped);
        QCOMPARE(PreferenceNode::escapeName(name, {"ColumnSize"}), escaped);
    }

    void escapedNamesStayDistinct() {
        // These names would run together under a weaker escaping. The empty name gives %_ while
        // the name %_ gives %25_, and ColumnSize gives %_ColumnSize while %_ColumnSize gives
        // %25_ColumnSize.
        const QStringList names{"a/b", "a%2Fb", "a%b", "%_", "", "ColumnSize", "%_ColumnSize", "a\\b", "a_b"};
        QSet<QString> seen;
        for (const QString& n : names)
            seen.insert(PreferenceNode::escapeName(n, {"ColumnSize"}));
        QCOMPARE(seen.size(), names.size());
    }

    void typedValuesRoundTrip() {
        const PreferenceNode node("T/n");
        node.put("s", " text with = and ; ");
        node.putInt("i", -7);
        // 1 << 40 does not fit into 32 bits, so a value cut down to int on the way would be
        // noticed.
        node.putLong("l", Q_INT64_C(1) << 40);
        node.putBoolean("b", true);
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        node.putByteArray("y", QByteArray("\x00\xff", 2));
        node.flush();
        // A second store object that reads the file itself.
        QSettings file(PreferenceStore::fileName(), QSettings::IniFormat);
        QCOMPARE(file.value("T/n/s").toString(), QString(" text with = and ; "));
        QCOMPARE(node.get("s", "d"), QString(" text with = and ; "));
        QCOMPARE(node.getInt("i", 0), -7);
        QCOMPARE(node.getLong("l", 0), Q_INT64_C(1) << 40);
        QCOMPARE(node.getBoolean("b", false), true);
        QCOMPARE(node.getByteArray("y", {}), QByteArray("\x00\xff", 2));
    }

    // The numbers and flags are the results expected from getInt with default 5 and getBoolean
    // with default true. abc gives both defaults, while FALSE must give false, which shows that
    // upper case is understood.
    void unreadableValuesGiveTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("word") << "abc" << 5 << true;
        QTest::newRow("number as flag") << "1" << 1 << true;
        QTest::newRow("false word") << "FALSE" << 5 << false;
        QTest::newRow("true word") << "True" << 5 << true;
    }
    void unreadableValuesGiveTheDefault() {
        QFETCH(QString, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        const PreferenceNode node("T");
        node.put("k", stored);
        QCOMPARE(node.getInt("k", 5), asInt);
        QCOMPARE(node.getBoolean("k", true), asBool);
    }

    // The path T/P is both a key with the value 42 and a node with children. QSettings::remove on
    // that path would delete both, so removeNode has to spare the key while x and the nested
    // P/child go.
    void removeNodeKeepsTheParentsKeyOfTheSameName() {
        const PreferenceNode main("T");
        main.putInt("P", 42);
        main.node("P").putInt("x", 1);
        main.node("P/child").putInt("y", 2);
        main.node("Q").putInt("z", 3);
        main.node("P").removeNode();
        QCOMPARE(main.getInt("P", 0), 42);
        QVERIFY(!main.node("P").contains("x"));
        QVERIFY(!main.node("P/child").contains("y"));
        QCOMPARE(main.node("Q").getInt("z", 0), 3);
    }

    // clear takes the node's own keys, including kid, which is also the name of a child node. The
    // values inside that child stay.
    void clearRemovesKeysButNotChildren() {
        const PreferenceNode main("T");
        main.putInt("a", 1);
        main.putInt("kid", 2);
        main.node("kid").putInt("inner", 3);
        main.clear();
        QVERIFY(!main.contains("a"));
        QVERIFY(!main.contains("kid"));
        QCOMPARE(main.node("kid").getInt("inner", 0), 3);
    }

    // The empty path is the root. Removing it would take all nodes with it, so the call has to
    // leave the store as it is.
    void rootNeverRemoved() {
        PreferenceNode("T").putInt("a", 1);
        PreferenceNode("").removeNode();
        QCOMPARE(PreferenceNode("T").getInt("a", 0), 1);
    }

    // A write that fails is reported, and the next one is judged on its own once the file can be written.
    void checkedFlushReportsEachWriteOnItsOwn() {
        PreferenceNode node("Tolvex");
        node.putInt("A", 1);
        QVERIFY(PreferenceStore::flushChecked());
        const QString file = PreferenceStore::fileName();
        // A folder in place of the file makes the write fail even for a user whom file permissions
        // do not stop.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be
        node.putInt("B", 2);
        QVERIFY(!PreferenceStore::flushChecked());
        // No new value was set since the first failure. The value still pending must make this
        // flush fail as well, not report success because the error was already given once.
        QVERIFY(!PreferenceStore::flushChecked());
        QVERIFY(QDir().rmdir(file));
        node.putInt("C", 3);
        QVERIFY(PreferenceStore::flushChecked());
        QSettings onDisk(file, QSettings::IniFormat);
        QCOMPARE(onDisk.value("Tolvex/C").toInt(), 3);
        QCOMPARE(onDisk.value("Tolvex/B").toInt(), 2); // left pending by the failed write, written now
    }

    void valueWrittenOnAnotherThreadIsSeenAtOnce() {
        std::thread writer([] { PreferenceNode("T").putInt("fromThread", 9); });
        // join ends the write before the read begins, so this checks that both threads use the
        // same store, without a race and without a flush in between.
        writer.join();
        QCOMPARE(PreferenceNode("T").getInt("fromThread", 0), 9);
    }
};

TOLVEX_TEST_MAIN_CORE(PreferenceNodeTest)
#include "PreferenceNodeTest.moc"
