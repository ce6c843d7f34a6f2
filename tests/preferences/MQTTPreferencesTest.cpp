/*
 * Tests the MQTT settings in the main preference node: their defaults, their key names in the INI
 * file and the stored form of the column list and the two topic lists. Values set through
 * MQTTPreferences are compared through its getters and also by key name, so a renamed key fails
 * even when getter and setter agree with each other. For odd or damaged data the tests write raw
 * nodes first and then call the getters. All tests work on one shared store, cleared before each
 * of them.
 */
#include "support/TestMain.h"

#include "preferences/MQTTPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"

#include <stdexcept>

namespace {

// Flushes pending writes before a new QSettings on the same file looks up the key. The key is
// relative to the main node and may be a path such as LastAccessedTopicMask/0/Name. A missing key
// gives an invalid QVariant, which toInt turns into 0 and toString into an empty string.
QVariant fileValue(const QString& key) {
    PreferenceStore::flush();
    return QSettings(PreferenceStore::fileName(), QSettings::IniFormat).value("Tolvex/" + key);
}

} // namespace

class MQTTPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PreferenceStore::settings().clear(); }

    void defaults() {
        const MQTTPreferences p;
        QCOMPARE(p.getTopicQoS(), 1);
        QCOMPARE(p.isTopicRetained(), false);
        QCOMPARE(p.isEachMessageSeparateFile(), true);
        QCOMPARE(p.isAppendTrailerText(), false);
        QCOMPARE(p.getTrailerText(), QString());
        QCOMPARE(p.isTopicBackupNewFile(), true);
        QCOMPARE(p.isHandlingMessageProperties(), true);
        QCOMPARE(p.getBrokerRefreshRate(), 60);
        QCOMPARE(p.getMainWindowStatusRefreshRate(), 60);
        QCOMPARE(p.getColumnsMP(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(p.getLastAccessedBrokerProfile(), QString());
        QCOMPARE(p.getLastAccessFoldPanel(), QString("default"));
        // The getters put a fixed entry first, * for filters and # for masks, even when nothing is
        // stored.
        QCOMPARE(p.getLastAccessedTopicFilters(), QStringList{"*"});
        QCOMPARE(p.getLastAccessedTopicMasks(), QStringList{"#"});
    }

    void roundTripsUnderTheirKeys() {
        const MQTTPreferences p;
        p.setTopicQoS(2);
        p.setTopicRetained(true);
        p.setEachMessageSeparateFile(false);
        p.setAppendTrailerText(true);
        p.setTrailerText("--end--");
        p.setTopicBackupNewFile(false);
        p.setHandlingMessageProperties(false);
        p.setBrokerRefreshRate(15);
        p.setMainWindowStatusRefreshRate(30);
        p.setLastAccessedBrokerProfile("Local");
        p.setLastAccessFoldPanel("Group A");
        // Reading through a second object shows that the values come from the store and not from
        // fields of the first object.
        const MQTTPreferences q;
        QCOMPARE(q.getTopicQoS(), 2);
        QCOMPARE(q.isTopicRetained(), true);
        QCOMPARE(q.isEachMessageSeparateFile(), false);
        QCOMPARE(q.isAppendTrailerText(), true);
        QCOMPARE(q.getTrailerText(), QString("--end--"));
        QCOMPARE(q.isTopicBackupNewFile(), false);
        QCOMPARE(q.isHandlingMessageProperties(), false);
        QCOMPARE(q.getBrokerRefreshRate(), 15);
        QCOMPARE(q.getMainWindowStatusRefreshRate(), 30);
        QCOMPARE(q.getLastAccessedBrokerProfile(), QString("Local"));
        QCOMPARE(q.getLastAccessFoldPanel(), QString("Group A"));
        QCOMPARE(fileValue("TopicQoS").toInt(), 2);
        QCOMPARE(fileValue("TrailerText").toString(), QString("--end--"));
        // The key differs from the method name: setLastAccessFoldPanel writes
        // LastAccessedFoldPanel.
        QCOMPARE(fileValue("LastAccessedFoldPanel").toString(), QString("Group A"));
        QCOMPARE(fileValue("MainWindowStatusRefreshRate").toInt(), 30);
    }

    void columns_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("three") << "2,0,5" << QList<int>{2, 0, 5};
        // A stored empty text means no columns, while a missing key gives the eight default
        // columns 0 to 7.
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("empty pieces skipped") << ",3,,4," << QList<int>{3, 4};
    }
    void columns() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, columns);
        const MQTTPreferences p;
        // Written directly into the node, because the setter joins numbers and would not produce a
        // text such as ,3,,4, with empty pieces.
        UserPreferences::mainNode().put("ColumnMP", stored);
        QCOMPARE(p.getColumnsMP(), columns);
    }

    void columnsStoredJoinedWithoutBlanks() {
        const MQTTPreferences p;
        p.setColumnsMP({7, 1, 3});
        QCOMPARE(fileValue("ColumnMP").toString(), QString("7,1,3"));
        // The empty list has to be stored as an empty text. If the key were removed instead, the
        // getter would bring back the default columns.
        p.setColumnsMP({});
        QCOMPARE(fileValue("ColumnMP").toString(), QString(""));
        QCOMPARE(p.getColumnsMP(), QList<int>{});
    }

    // Empty pieces are skipped, but a piece that is no number makes the whole read throw; the
    // caller gets no partial list such as 1 and 2.
    void columnPieceThatIsNoNumberFails() {
        UserPreferences::mainNode().put("ColumnMP", "1,x,2");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MQTTPreferences().getColumnsMP());
    }

    // Each row holds the list passed to the setter and the entries expected in the store. The
    // fixed entry is left out on writing, since the getter adds it again and it would otherwise
    // appear twice.
    void listWrites_data() {
        QTest::addColumn<bool>("masks");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("filters skip fixed and empty")
            << false << QStringList{"*", "a/#", "", "b/+"} << QStringList{"a/#", "b/+"};
        QTest::newRow("masks skip fixed") << true << QStringList{"#", "x/y"} << QStringList{"x/y"};
        QTest::newRow("null places skipped") << false << QStringList{QString(), "c", QString()} << QStringList{"c"};
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << QString("t%1").arg(i);
        QTest::newRow("twelve store ten") << false << twelve << twelve.mid(0, 10);
        QStringList full{"*"};
        full << twelve.mid(0, 10);
        // The fixed entry does not count towards the limit of ten: eleven entries are given and t0
        // to t9 are all kept. Cutting the list before dropping the * would lose t9.
        QTest::newRow("fixed plus ten keeps ten") << false << full << twelve.mid(0, 10);
    }
    void listWrites() {
        QFETCH(bool, masks);
        QFETCH(QStringList, given);
        QFETCH(QStringList, stored);
        const MQTTPreferences p;
        // The name is used twice, for the node and as the start of its count key, which gives
        // LastAccessedTopicMask/LastAccessedTopicMaskCount.
        const QString list = masks ? "LastAccessedTopicMask" : "LastAccessedTopicFilter";
        masks ? p.setLastAccessedTopicMasks(given) : p.setLastAccessedTopicFilters(given);
        QCOMPARE(fileValue(list + "/" + list + "Count").toInt(), stored.size());
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(fileValue(list + "/" + QString::number(i) + "/Name").toString(), stored[i]);
        QStringList expected{masks ? "#" : "*"};
        expected << stored;
        QCOMPARE(masks ? p.getLastAccessedTopicMasks() : p.getLastAccessedTopicFilters(), expected);
    }

    // An empty stored name leaves no hole in the middle: e2 moves up behind e0 and an empty string
    // fills the end. The length therefore stays at the stored count plus the fixed entry, here 3 +
    // 1 = 4.
    void storedListWithGapsReads() {
        const PreferenceNode main = UserPreferences::mainNode();
        main.node("LastAccessedTopicFilter").putInt("LastAccessedTopicFilterCount", 3);
        main.node("LastAccessedTopicFilter/0").put("Name", "e0");
        main.node("LastAccessedTopicFilter/1").put("Name", "");
        main.node("LastAccessedTopicFilter/2").put("Name", "e2");
        QCOMPARE(MQTTPreferences().getLastAccessedTopicFilters(), (QStringList{"*", "e0", "e2", QString()}));
    }

    // The second column is the length of the list returned, the fixed # plus at most ten stored
    // masks. A count of 25 gives 1 + 10 = 11 places, and -4 is treated as 0 and gives 1.
    void storedCountOutOfRangeIsCapped_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("places");
        QTest::newRow("25") << 25 << 11;
        QTest::newRow("negative") << -4 << 1;
    }
    void storedCountOutOfRangeIsCapped() {
        QFETCH(int, count);
        QFETCH(int, places);
        const PreferenceNode main = UserPreferences::mainNode();
        main.node("LastAccessedTopicMask").putInt("LastAccessedTopicMaskCount", count);
        // All 25 names exist, so it is the cap and not missing data that ends the list at m9.
        for (int i = 0; i < 25; ++i)
            main.node("LastAccessedTopicMask/" + QString::number(i)).put("Name", "m" + QString::number(i));
        const QStringList masks = MQTTPreferences().getLastAccessedTopicMasks();
        QCOMPARE(masks.size(), places);
        QCOMPARE(masks.last(), places == 1 ? QString("#") : QString("m9"));
    }

    // The last broker and the fold panel go back to their defaults, the other values set here
    // stay. Those are chosen to differ from the defaults, for example QoS 0 where the default is
    // 1, so a key removed by mistake shows up.
    void removePreferencesForgetsOnlyTheLastBroker() {
        const MQTTPreferences p;
        p.setTopicQoS(0);
        p.setTopicBackupNewFile(false);
        p.setBrokerRefreshRate(5);
        p.setColumnsMP({3});
        p.setLastAccessedTopicFilters({"f"});
        p.setLastAccessedTopicMasks({"m"});
        p.setLastAccessedBrokerProfile("Local");
        p.setLastAccessFoldPanel("G");
        p.removePreferences();
        QCOMPARE(p.getLastAccessedBrokerProfile(), QString());
        QCOMPARE(p.getLastAccessFoldPanel(), QString("default"));
        QCOMPARE(p.getTopicQoS(), 0);
        QCOMPARE(p.isTopicBackupNewFile(), false);
        QCOMPARE(p.getBrokerRefreshRate(), 5);
        QCOMPARE(p.getColumnsMP(), QList<int>{3});
        QCOMPARE(p.getLastAccessedTopicFilters(), (QStringList{"*", "f"}));
        QCOMPARE(p.getLastAccessedTopicMasks(), (QStringList{"#", "m"}));
    }
};

TOLVEX_TEST_MAIN_CORE(MQTTPreferencesTest)
#include "MQTTPreferencesTest.moc"
