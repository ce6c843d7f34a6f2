/*
 * Checks that the last used topics and subscriptions are stored separately for each broker
 * profile, in a child node of the main preference node. The tests write with the setters and read
 * back with the getters or through raw nodes, so the stored layout is covered too. They share the
 * one store behind PreferenceStore::settings(), which is emptied before each test. The last tests
 * compare snapshots and key lists of the main node to show that a profile name cannot collide with
 * entries other preference classes keep there.
 */
#include "support/TestMain.h"

#include "preferences/FormatPreferences.h"
#include "preferences/GuiPreferences.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"

namespace {

OpenTopicAttributes topic(const QString& name, int qos, bool retained) {
    OpenTopicAttributes ota;
    ota.setTopicString(name);
    ota.setQoS(qos);
    ota.setRetained(retained);
    return ota;
}

OpenSubscriptionAttributes subscription(const QString& name, int qos, bool retained) {
    OpenSubscriptionAttributes osa;
    osa.setSubscriptionName(name);
    osa.setQoS(qos);
    osa.setRetained(retained);
    return osa;
}

// Every value of the main node, for comparing before and after.
QMap<QString, QVariant> mainNodeValues() {
    QSettings& s = PreferenceStore::settings();
    QMap<QString, QVariant> out;
    // allKeys gives the full paths of nested keys, so the map also covers child nodes such as
    // Tolvex/Other, and comparing two maps finds an added, a changed and a lost key alike.
    for (const QString& key : s.allKeys())
        if (key.startsWith("Tolvex/"))
            out.insert(key, s.value(key));
    return out;
}

} // namespace

class LastAccessPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and each data row, so no row sees values left by
    // an earlier one.
    void init() { PreferenceStore::settings().clear(); }

    void nothingStoredGivesTheDefaults() {
        const LastAccessPreferences lap("Local");
        const auto topics = lap.getLastAccessedTopics();
        QCOMPARE(int(topics.size()), 10);
        QVERIFY(topics[0]);
        QCOMPARE(topics[0]->getTopicString(), QString("test"));
        QCOMPARE(topics[0]->getQoS(), 2);
        QCOMPARE(topics[0]->isRetained(), false);
        // The list has ten places even when nothing is stored: place 0 holds the default entry and
        // the other nine are empty optionals.
        for (size_t i = 1; i < topics.size(); ++i)
            QVERIFY(!topics[i]);
        const auto subs = lap.getLastAccessedSubscriptions();
        QCOMPARE(int(subs.size()), 10);
        QVERIFY(subs[0]);
        QCOMPARE(subs[0]->getSubscriptionName(), QString(""));
        QCOMPARE(subs[0]->getQoS(), 0);
        QVERIFY(!subs[1]);
    }

    void topicsSkipEmptyEntries() {
        const LastAccessPreferences lap("Local");
        // The topic without a name is dropped and the next one moves up, so the count is 2 and c/#
        // lands in child node 1 instead of 2.
        lap.setLastAccessedTopics({topic("a/b", 0, true), topic("", 1, false), topic("c/#", 1, false)});
        QCOMPARE(lap.node().node("LastAccessedTopic").getInt("LastAccessedTopicCount", -1), 2);
        QCOMPARE(lap.node().node("LastAccessedTopic/1").get("TopicName", ""), QString("c/#"));
        const auto topics = LastAccessPreferences("Local").getLastAccessedTopics();
        QCOMPARE(topics[0]->getTopicString(), QString("a/b"));
        QCOMPARE(topics[0]->getQoS(), 0);
        QCOMPARE(topics[0]->isRetained(), true);
        QCOMPARE(topics[1]->getTopicString(), QString("c/#"));
        for (size_t i = 2; i < topics.size(); ++i)
            QVERIFY(!topics[i]);
        // A topic read back carries no profile name, although it was read for Local.
        QVERIFY(topics[0]->getBrkrProfileName().isNull());
    }

    void atMostTenStored() {
        LastAccessPreferences::TopicSlots given;
        // Thirteen places are given, an empty one and then t0 to t11. The empty one uses up none
        // of the ten stored places, so the last topic read is t9 and not t8; t10 and t11 are
        // dropped.
        given.push_back(std::nullopt);
        for (int i = 0; i < 12; ++i)
            given.push_back(topic("t" + QString::number(i), 1, false));
        const LastAccessPreferences lap("Local");
        lap.setLastAccessedTopics(given);
        const auto topics = lap.getLastAccessedTopics();
        QCOMPARE(topics[9]->getTopicString(), QString("t9"));
        // A count of 40 in the store must not lengthen the result, which stays at ten places.
        lap.node().node("LastAccessedTopic").putInt("LastAccessedTopicCount", 40);
        QCOMPARE(int(lap.getLastAccessedTopics().size()), 10);
    }

    void subscriptionsRoundTrip() {
        const LastAccessPreferences lap("Local");
        // s1 follows an empty place but is read back at index 0. The subscription without a name
        // is not stored, so index 1 stays empty.
        lap.setLastAccessedSubscriptions({std::nullopt, subscription("s1", 2, true), subscription("", 0, false)});
        const auto subs = lap.getLastAccessedSubscriptions();
        QCOMPARE(subs[0]->getSubscriptionName(), QString("s1"));
        QCOMPARE(subs[0]->getQoS(), 2);
        QCOMPARE(subs[0]->isRetained(), true);
        QVERIFY(!subs[1]);
    }

    void profilesKeepApart() {
        LastAccessPreferences("A").setLastAccessedTopics({topic("only/a", 1, false)});
        QCOMPARE(LastAccessPreferences("B").getLastAccessedTopics()[0]->getTopicString(), QString("test"));
        QCOMPARE(LastAccessPreferences("A").getLastAccessedTopics()[0]->getTopicString(), QString("only/a"));
    }

    void renamedProfileLeavesNoOldNode() {
        const LastAccessPreferences old("Old name");
        old.setLastAccessedTopics({topic("x", 1, false)});
        // After removeIt a read under the old name falls back to the default topic, so a profile
        // created later with that name does not inherit x.
        old.removeIt();
        QVERIFY(!UserPreferences::mainNode().childrenNames().contains("Old name"));
        QCOMPARE(LastAccessPreferences("Old name").getLastAccessedTopics()[0]->getTopicString(), QString("test"));
        QCOMPARE(LastAccessPreferences("New name").getLastAccessedTopics()[0]->getTopicString(), QString("test"));
    }

    // Each row is a name that, used as a node path without escaping, would be empty, lead into
    // another node or match an entry the main node already has.
    void profileNamesCannotReachOtherNodes_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("empty") << "";
        QTest::newRow("slash into another profile") << "Other/LastAccessedTopic";
        QTest::newRow("parent") << "../Tolvex";
        QTest::newRow("backslash") << "Other\\x";
        QTest::newRow("a list of the main node") << "RecentFiles";
        QTest::newRow("filter list") << "LastAccessedTopicFilter";
        QTest::newRow("mask list") << "LastAccessedTopicMask";
        QTest::newRow("a key of the main node") << "ColumnSize";
        // QSettings ignores the case of keys on some platforms, so a name that differs from a
        // reserved one only in case must be kept apart as well.
        QTest::newRow("a key in other case") << "locale";
    }
    void profileNamesCannotReachOtherNodes() {
        QFETCH(QString, profile);
        // Fill the main node through every class, and one ordinary profile.
        UserPreferences().setColumnSize(99);
        UserPreferences().setShowMH(false);
        MQTTPreferences().setLastAccessedTopicFilters({"f1", "f2"});
        MQTTPreferences().setLastAccessedTopicMasks({"m1"});
        GuiPreferences("Tolvex").setRecentFiles({"/r1"});
        GuiPreferences("Tolvex").setMyLocale("de");
        FormatPreferences("Tolvex").setCSVFieldDelimiter(';');
        LastAccessPreferences("Other").setLastAccessedTopics({topic("other/topic", 1, false)});
        // Taken once the main node and the profile Other are filled; removing the odd profile has
        // to lead back to exactly this state.
        const QMap<QString, QVariant> before = mainNodeValues();

        const LastAccessPreferences lap(profile);
        // The default topic shows that the name does not open a node that is already filled. The
        // round trip then shows that the name still works as a profile of its own.
        QCOMPARE(lap.getLastAccessedTopics()[0]->getTopicString(), QString("test"));
        lap.setLastAccessedTopics({topic("mine", 0, false)});
        QCOMPARE(LastAccessPreferences(profile).getLastAccessedTopics()[0]->getTopicString(), QString("mine"));
        lap.removeIt();
        QCOMPARE(mainNodeValues(), before);
    }

    void everyNameInTheMainNodeIsReserved() {
        // Whatever the preference classes write into the main node must not be usable as a profile node.
        const UserPreferences u;
        u.setSettingsDirectory("/s");
        u.setSeparateProcess(true);
        u.removePreferences();
        const MQTTPreferences m;
        m.setTopicQoS(0);
        m.setLastAccessedTopicFilters({"f"});
        m.setLastAccessedTopicMasks({"m"});
        m.setColumnsMP({1});
        const GuiPreferences g("Tolvex");
        g.setRecentFiles({"/r"});
        g.setMainWindowSize(1, 1);
        g.setMainWindowLocation(1, 1);
        g.setEditWindowSize(1, 1);
        g.setMyLocale("en");
        g.setLastReportDir("/r");
        g.setUserSelectedImage("/i");
        FormatPreferences("Tolvex").setFIXRecordSeparator(';');
        const PreferenceNode main = UserPreferences::mainNode();
        // The names are gathered from the store and not from a fixed list, so a further key
        // written by one of the setters above is checked without a change here.
        QStringList written = main.keys() + main.childrenNames();
        // With an empty list the loop below would pass without testing anything.
        QVERIFY(written.size() > 10);
        // nodeName has to alter each of these names. If one came back unchanged, a profile of that
        // name would share its node or key with the setting stored there.
        for (const QString& name : written)
            QVERIFY2(LastAccessPreferences::nodeName(name) != name, qPrintable(name));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates has to be
// included after it.
TOLVEX_TEST_MAIN_CORE(LastAccessPreferencesTest)
#include "LastAccessPreferencesTest.moc"
