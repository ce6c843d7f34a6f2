/*
 * Checks how BrokerInfoDB stores favourites and discovered topics: their order, their tie to a
 * profile, all-or-nothing saving, mask filtering and the file size after deletions. The tests
 * start from a Store, a fresh file with two profiles whose ids serve as owners for the topics.
 * Faults are provoked inside SQLite, by a trigger or a NOT NULL column, and snapshots from before
 * and after show whether a failed save left traces.
 */
#include "support/TestMain.h"

#include "db/BrokerInfoDB.h"
#include "support/BrokerStoreFixture.h"
#include "support/BrokerStoreSnapshot.h"
#include "support/SqliteProbe.h"

#include <QFileInfo>

using tolvex::test::BrokerStoreFixture;
using tolvex::test::brokerStoreSnapshot;
using tolvex::test::SqliteProbe;

namespace {

// Turns a list into one comparable line such as "b/1@Remote:2r a/1@Local:0": topic, profile name,
// QoS, and an r when retained. Order matters and an empty list gives an empty string. The broker
// id is left out, so a test that cares about it must check it separately.
QString describe(const QList<OpenTopicAttributes>& favorites) {
    QStringList out;
    for (const OpenTopicAttributes& f : favorites)
        out << QStringLiteral("%1@%2:%3%4")
                   .arg(f.getTopicString(), f.getBrkrProfileName())
                   .arg(f.getQoS())
                   .arg(f.isRetained() ? "r" : "");
    return out.join(QLatin1Char(' '));
}

// Member order counts here. The fixture is built first because db is initialised from it, and it
// is destroyed last, so the database object is gone before the fixture that supplied its file.
struct Store {
    BrokerStoreFixture fixture;
    std::unique_ptr<BrokerInfoDB> db;
    int local = 0;
    int remote = 0;

    Store() : db(fixture.createAndOpen()) {
        BrokerProfileObject a = BrokerStoreFixture::profile("Local");
        BrokerProfileObject b = BrokerStoreFixture::profile("Remote");
        db->addBroker(a, "default");
        db->addBroker(b, "default");
        // addBroker writes the new row's id into the profile passed to it, so the ids can be read
        // only after the calls above.
        local = a.brkrID;
        remote = b.brkrID;
    }
};

} // namespace

class BrokerInfoDBTopicsTest : public QObject {
    Q_OBJECT

private slots:
    void favoritesKeepOrderAndFollowProfiles();
    void addFavoriteReportsFailedWrite();
    void saveAllFavoritesReplacesList_data();
    void saveAllFavoritesReplacesList();
    void faultHalfWayKeepsOldFavorites_data();
    void faultHalfWayKeepsOldFavorites();
    void discoveredTopicsPerProfile();
    void discoveredTopicMasks_data();
    void discoveredTopicMasks();
    void faultHalfWayKeepsOldTopics_data();
    void faultHalfWayKeepsOldTopics();
    void deletionsCompactTheFile();
};

void BrokerInfoDBTopicsTest::favoritesKeepOrderAndFollowProfiles() {
    Store s;
    // A favourite belongs to the profile with the given id. The name passed along is not stored,
    // which is why "ignored" comes back as "Remote".
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("b/1", "ignored", s.remote, 2, true)), 0);
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("a/1", "", s.local, 0, false)), 0);
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("a/1", "", s.local, 0, false)), 0); // the same topic again
    QCOMPARE(describe(s.db->getFavorites()), QString("b/1@Remote:2r a/1@Local:0 a/1@Local:0"));
    QCOMPARE(s.db->getFavorites().first().getBrkrId(), s.remote);

    // Renaming touches no favourite, yet the list shows the new name, because it is looked up
    // through the id on reading.
    BrokerProfileObject renamed = *s.db->getBroker("Remote");
    renamed.brkrProfileName = "Far";
    QVERIFY(s.db->renameBroker("Remote", renamed));
    QCOMPARE(describe(s.db->getFavorites()), QString("b/1@Far:2r a/1@Local:0 a/1@Local:0"));

    // A row whose profile is gone is counted but never handed out.
    SqliteProbe probe(s.fixture.dbPath());
    // No profile has id 99. The raw count becomes 4 while the list stays at 3, so the two calls
    // cannot stand in for each other.
    QVERIFY(probe.exec("insert into Favorites (BrokerId, TopicString, QoS, Retained) values (99, 'orphan', 0, 0)"));
    QCOMPARE(s.db->getFavoritesCount(), 4);
    QCOMPARE(s.db->getFavorites().size(), 3);
    // Deleting the profile takes both of its a/1 favourites with it. Of the 4 rows, b/1 and the
    // orphan remain, which gives a count of 2 and a list of 1.
    QVERIFY(s.db->deleteBroker(s.local));
    QCOMPARE(describe(s.db->getFavorites()), QString("b/1@Far:2r"));
    QCOMPARE(s.db->getFavoritesCount(), 2);
}

// A null QString is bound as SQL NULL and hits the NOT NULL rule of TopicString; an empty but
// non-null string would not. The closed connection afterwards must report the same -1.
void BrokerInfoDBTopicsTest::addFavoriteReportsFailedWrite() {
    Store s;
    // A favourite without a topic string cannot be stored.
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes(QString(), "Local", s.local, 0, false)), -1);
    QCOMPARE(s.db->getFavoritesCount(), 0);
    s.db->closeDB();
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("t", "Local", s.local, 0, false)), -1);
}

void BrokerInfoDBTopicsTest::saveAllFavoritesReplacesList_data() {
    QTest::addColumn<QStringList>("newOrder"); // topics of the existing favourites, in the new order
    QTest::newRow("reversed") << QStringList{"c", "b", "a"};
    QTest::newRow("middle first") << QStringList{"b", "a", "c"};
    QTest::newRow("one deleted") << QStringList{"c", "a"};
    QTest::newRow("all deleted") << QStringList{};
}

void BrokerInfoDBTopicsTest::saveAllFavoritesReplacesList() {
    QFETCH(QStringList, newOrder);
    Store s;
    // The three favourites differ in more than their topic: b belongs to the other profile and c
    // is retained. A save that mixed up fields between rows would therefore show in the
    // comparison.
    for (const QString& topic : QStringList{"a", "b", "c"})
        QCOMPARE(s.db->addFavorite(OpenTopicAttributes(topic, "", topic == "b" ? s.remote : s.local, 1, topic == "c")),
                 0);
    QList<OpenTopicAttributes> list;
    // The outer loop sets the order and the inner one finds the stored favourite, so the list
    // holds complete objects as read from the store. For "c", "a" it becomes "c@Local:1r
    // a@Local:1", and b is dropped by being absent.
    for (const QString& topic : newOrder)
        for (const OpenTopicAttributes& f : s.db->getFavorites())
            if (f.getTopicString() == topic)
                list << f;
    QVERIFY(s.db->saveAllFavorites(list));
    QCOMPARE(describe(s.db->getFavorites()), describe(list));
    QCOMPARE(s.db->getFavoritesCount(), int(newOrder.size()));
}

// Two ways to fail on the second of three rows: a trigger that aborts on the topic 'boom', and a
// null topic that the column itself refuses. The second needs no trigger, so its trigger text is
// empty.
void BrokerInfoDBTopicsTest::faultHalfWayKeepsOldFavorites_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("badTopic");

    QTest::newRow("the store refuses the second row")
        << "CREATE TRIGGER injected_fault BEFORE INSERT ON Favorites WHEN NEW.TopicString = 'boom' "
           "BEGIN SELECT RAISE(ABORT, 'injected'); END"
        << "boom";
    QTest::newRow("a row without a topic") << "" << QString();
}

void BrokerInfoDBTopicsTest::faultHalfWayKeepsOldFavorites() {
    QFETCH(QString, trigger);
    QFETCH(QString, badTopic);
    Store s;
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("old/1", "", s.local, 0, false)), 0);
    QCOMPARE(s.db->addFavorite(OpenTopicAttributes("old/2", "", s.remote, 1, true)), 0);
    if (!trigger.isEmpty()) {
        SqliteProbe probe(s.fixture.dbPath());
        QVERIFY(probe.exec(trigger));
    }
    // Taken after the trigger is in place, so the save attempt is the one thing between the two
    // snapshots.
    const QString before = brokerStoreSnapshot(s.fixture.dbPath());
    const QString oldList = describe(s.db->getFavorites());

    // The bad row sits in the middle on purpose. By then the old list may be deleted and new/1
    // inserted, so the old state can return only if the whole save is rolled back.
    const QList<OpenTopicAttributes> replacement = {OpenTopicAttributes("new/1", "", s.local, 0, false),
                                                    OpenTopicAttributes(badTopic, "", s.local, 0, false),
                                                    OpenTopicAttributes("new/3", "", s.local, 0, false)};
    QVERIFY(!s.db->saveAllFavorites(replacement));
    QCOMPARE(describe(s.db->getFavorites()), oldList);
    QCOMPARE(brokerStoreSnapshot(s.fixture.dbPath()), before);
    // The connection is usable afterwards.
    QVERIFY(s.db->saveAllFavorites({replacement.first()}));
    QCOMPARE(describe(s.db->getFavorites()), QString("new/1@Local:0"));
}

// Contrasts the two save calls: saveDiscoveredTopics appends, even a topic already stored, while
// saveAllDiscoveredTopics replaces the list of one profile. The other profile's r/1 is read again
// after each replacement to show that it stays, and an unknown id simply gives an empty list.
void BrokerInfoDBTopicsTest::discoveredTopicsPerProfile() {
    Store s;
    QCOMPARE(s.db->saveDiscoveredTopics(s.local, {"a/1", "a/2"}), 0);
    QCOMPARE(s.db->saveDiscoveredTopics(s.remote, {"r/1"}), 0);
    QCOMPARE(s.db->saveDiscoveredTopics(s.local, {"a/1"}), 0); // stored a second time
    QCOMPARE(s.db->getDiscoveredTopics(s.local, "*"), (QStringList{"a/1", "a/2", "a/1"}));
    QCOMPARE(s.db->getDiscoveredTopics(s.remote, "*"), QStringList{"r/1"});
    QVERIFY(s.db->getDiscoveredTopics(12345, "*").isEmpty());

    QCOMPARE(s.db->saveAllDiscoveredTopics(s.local, {"z/9", "a/2"}), 0);
    QCOMPARE(s.db->getDiscoveredTopics(s.local, "*"), (QStringList{"z/9", "a/2"}));
    QCOMPARE(s.db->getDiscoveredTopics(s.remote, "*"), QStringList{"r/1"});
    QCOMPARE(s.db->saveAllDiscoveredTopics(s.local, {}), 0);
    QVERIFY(s.db->getDiscoveredTopics(s.local, "*").isEmpty());
    QCOMPARE(s.db->getDiscoveredTopics(s.remote, "*"), QStringList{"r/1"});
}

// A mask without a star matches as a prefix, and case counts: "home/" finds two topics but not
// Home/x. Several masks are separated by semicolons, and the space after one is ignored. An empty
// mask selects nothing, so "*" is needed to get everything.
void BrokerInfoDBTopicsTest::discoveredTopicMasks_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all") << "*" << QStringList{"home/kitchen/temp", "home/hall/light", "office/temp", "Home/x"};
    QTest::newRow("prefix") << "home/" << QStringList{"home/kitchen/temp", "home/hall/light"};
    QTest::newRow("suffix") << "*/temp" << QStringList{"home/kitchen/temp", "office/temp"};
    QTest::newRow("prefix and suffix") << "home/*/temp" << QStringList{"home/kitchen/temp"};
    QTest::newRow("two masks keep stored order") << "office*; Home*" << QStringList{"office/temp", "Home/x"};
    QTest::newRow("nothing matches") << "garage/" << QStringList{};
    QTest::newRow("empty mask list") << "" << QStringList{};
}

void BrokerInfoDBTopicsTest::discoveredTopicMasks() {
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);
    Store s;
    QCOMPARE(s.db->saveDiscoveredTopics(s.local, {"home/kitchen/temp", "home/hall/light", "office/temp", "Home/x"}), 0);
    QCOMPARE(s.db->saveDiscoveredTopics(s.remote, {"home/remote/temp"}), 0);
    QCOMPARE(s.db->getDiscoveredTopics(s.local, mask), expected);
}

void BrokerInfoDBTopicsTest::faultHalfWayKeepsOldTopics_data() {
    QTest::addColumn<bool>("replaceAll");
    QTest::newRow("replace all") << true;
    QTest::newRow("add") << false;
}

// Both save calls must be atomic. Here "boom" is refused after new/1 was accepted, so -1 has to
// mean that new/1 is gone again and, when replacing, that the old topics are back.
void BrokerInfoDBTopicsTest::faultHalfWayKeepsOldTopics() {
    QFETCH(bool, replaceAll);
    Store s;
    QCOMPARE(s.db->saveDiscoveredTopics(s.local, {"old/1", "old/2"}), 0);
    QCOMPARE(s.db->saveDiscoveredTopics(s.remote, {"r/1"}), 0);
    {
        SqliteProbe probe(s.fixture.dbPath());
        QVERIFY(probe.exec("CREATE TRIGGER injected_fault BEFORE INSERT ON DiscoveredTopics "
                           "WHEN NEW.TopicString = 'boom' BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    }
    const QString before = brokerStoreSnapshot(s.fixture.dbPath());
    const QStringList topics = {"new/1", "boom", "new/3"};
    const int result =
        replaceAll ? s.db->saveAllDiscoveredTopics(s.local, topics) : s.db->saveDiscoveredTopics(s.local, topics);
    QCOMPARE(result, -1);
    QCOMPARE(s.db->getDiscoveredTopics(s.local, "*"), (QStringList{"old/1", "old/2"}));
    QCOMPARE(brokerStoreSnapshot(s.fixture.dbPath()), before);
}

void BrokerInfoDBTopicsTest::deletionsCompactTheFile() {
    Store s;
    const qint64 baseline = QFileInfo(s.fixture.dbPath()).size();
    QStringList many;
    // 400 topics of 208 to 210 characters come to about 84,000 characters, enough to make the file
    // grow well beyond its initial size.
    for (int i = 0; i < 400; ++i)
        many << QStringLiteral("topic/%1/").arg(i) + QString(200, QLatin1Char('x'));
    QCOMPARE(s.db->saveDiscoveredTopics(s.local, many), 0);
    const qint64 full = QFileInfo(s.fixture.dbPath()).size();
    QCOMPARE(s.db->saveAllDiscoveredTopics(s.local, {}), 0);
    // A new QFileInfo is made for each measurement, because an existing one may return its cached
    // size.
    const qint64 compacted = QFileInfo(s.fixture.dbPath()).size();
    // Without compaction SQLite keeps the freed pages in the file.
    QVERIFY2(full > 2 * baseline && compacted <= baseline,
             qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(baseline).arg(full).arg(compacted)));
}

TOLVEX_TEST_MAIN_CORE(BrokerInfoDBTopicsTest)
#include "BrokerInfoDBTopicsTest.moc"
