/*
 * Exercises profiles, groups and the links between them in BrokerInfoDB against a new SQLite file
 * for each test. Results are checked from two sides: through the database's own getters, and
 * through SqliteProbe or a snapshot of the whole store, which also shows rows that the getters
 * would not return. Operations that are refused or fail must leave the snapshot unchanged. The
 * table-driven tests describe the outcome as one line of text, built by sorting names or by
 * membership(), so a row states the complete state expected and not just the part that changed.
 */
#include "support/TestMain.h"

#include "db/BrokerInfoDB.h"
#include "support/BrokerStoreFixture.h"
#include "support/BrokerStoreSnapshot.h"
#include "support/SqliteProbe.h"

#include <algorithm>

using tolvex::test::BrokerStoreFixture;
using tolvex::test::brokerStoreSnapshot;
using tolvex::test::SqliteProbe;

namespace {

// The ID is left out because addBroker fills it in on the object passed. All four passwords
// contain "pw-", which addBrokerStoresEveryField searches for in the file. A field added to the
// profile needs a value here and a line in compareProfiles, or it goes untested.
BrokerProfileObject fullProfile() {
    BrokerProfileObject p;
    p.brkrProfileName = "Full";
    p.hostName = "broker.example";
    p.portNumber = 8883;
    p.brkrVendorName = "vendor";
    p.cleanSession = false;
    p.mqttVersion = 5;
    p.clientId = "full-client";
    p.appendNumToClientId = false;
    p.timeout = 17;
    p.keepAliveInterval = 23;
    p.userID = "ann";
    p.password = "pw-1";
    p.promptForPassword = true;
    p.timeZone = "Asia/Tokyo";
    p.iconName = "a9_train.png";
    p.enableSSL = true;
    p.typeOfSSL = 3;
    p.protocol = "TLSv1.3";
    p.pemFormatted = true;
    p.caCertificateFile = "/etc/ca.pem";
    p.personalCertificateFile = "/etc/me.pem";
    p.trustedCertStore = "/etc/trust.p12";
    p.trustedCertStorePwd = "pw-2";
    p.personalCertStore = "/etc/me.p12";
    p.personalCertStorePwd = "pw-3";
    p.personalKeyPairPwd = "pw-4";
    p.qosLWT = 2;
    p.retainedLWT = true;
    p.topicStringLWT = "will/topic";
    p.messageLWT = "gone";
    return p;
}

// On a mismatch QCOMPARE records the failure and returns from this function only, so the calling
// test goes on. The macro's bare return is also why the helper has to be void. The passwords are
// compared as plain text, so both sides must hold deciphered values.
void compareProfiles(const BrokerProfileObject& a, const BrokerProfileObject& e) {
    QCOMPARE(a.brkrProfileName, e.brkrProfileName);
    QCOMPARE(a.brkrID, e.brkrID);
    QCOMPARE(a.hostName, e.hostName);
    QCOMPARE(a.portNumber, e.portNumber);
    QCOMPARE(a.brkrVendorName, e.brkrVendorName);
    QCOMPARE(a.cleanSession, e.cleanSession);
    QCOMPARE(a.mqttVersion, e.mqttVersion);
    QCOMPARE(a.clientId, e.clientId);
    QCOMPARE(a.appendNumToClientId, e.appendNumToClientId);
    QCOMPARE(a.timeout, e.timeout);
    QCOMPARE(a.keepAliveInterval, e.keepAliveInterval);
    QCOMPARE(a.userID, e.userID);
    QCOMPARE(a.password, e.password);
    QCOMPARE(a.promptForPassword, e.promptForPassword);
    QCOMPARE(a.timeZone, e.timeZone);
    QCOMPARE(a.iconName, e.iconName);
    QCOMPARE(a.enableSSL, e.enableSSL);
    QCOMPARE(a.typeOfSSL, e.typeOfSSL);
    QCOMPARE(a.protocol, e.protocol);
    QCOMPARE(a.pemFormatted, e.pemFormatted);
    QCOMPARE(a.caCertificateFile, e.caCertificateFile);
    QCOMPARE(a.personalCertificateFile, e.personalCertificateFile);
    QCOMPARE(a.trustedCertStore, e.trustedCertStore);
    QCOMPARE(a.trustedCertStorePwd, e.trustedCertStorePwd);
    QCOMPARE(a.personalCertStore, e.personalCertStore);
    QCOMPARE(a.personalCertStorePwd, e.personalCertStorePwd);
    QCOMPARE(a.personalKeyPairPwd, e.personalKeyPairPwd);
    QCOMPARE(a.qosLWT, e.qosLWT);
    QCOMPARE(a.retainedLWT, e.retainedLWT);
    QCOMPARE(a.topicStringLWT, e.topicStringLWT);
    QCOMPARE(a.messageLWT, e.messageLWT);
}

// Sorted by character code, so upper case comes before lower case: "Remote" stands before "local".
// Expected strings have to follow this order.
QStringList sortedNames(const QList<BrokerProfileObject>& profiles) {
    QStringList names;
    for (const BrokerProfileObject& p : profiles)
        names << p.brkrProfileName;
    names.sort();
    return names;
}

// "group=members;..." for every group in id order, members sorted.
QString membership(BrokerInfoDB& db) {
    // Members are joined with nothing between them, so "work=AB" means the two profiles A and B;
    // use one-letter names with this helper. A group without members still appears, as "work=".
    // Groups are not sorted here but keep the order of getGroups, which puts a newly made group
    // last.
    QStringList parts;
    for (const StringIntObject& group : db.getGroups())
        parts << group.getName() + QLatin1Char('=') +
                     sortedNames(db.getBrokersInGroup(group.getName())).join(QString());
    return parts.join(QLatin1Char(';'));
}

// The profile object is local, so the ID that addBroker sets on it is lost; tests that need it ask
// getBrokerId.
void addProfile(BrokerInfoDB& db, const QString& name, const QString& group) {
    BrokerProfileObject p = BrokerStoreFixture::profile(name);
    QVERIFY2(db.addBroker(p, group), qPrintable(name));
}

} // namespace

// Each test opens its own store, so IDs start again at 1 and the tests can expect fixed numbers:
// "default" is group 1 and the first group added is 2.
class BrokerInfoDBProfilesTest : public QObject {
    Q_OBJECT

private slots:
    void addBrokerStoresEveryField();
    void addBrokerRefusals_data();
    void addBrokerRefusals();
    void unknownNames();
    void lastWillAbsentIsNotEmpty();
    void updateBrokerRewritesTheRow();
    void renames_data();
    void renames();
    void moves_data();
    void moves();
    void deleteBrokerRemovesItsRowsOnly();
    void groupNameRules();
    void longestBrokerName();
    void failedStepRollsBack_data();
    void failedStepRollsBack();
};

void BrokerInfoDBProfilesTest::addBrokerStoresEveryField() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = fullProfile();
    QVERIFY(db->addBroker(p, "default"));
    // addBroker writes the new ID back into the caller's object. The comparisons below rely on
    // this, since compareProfiles includes the ID.
    QCOMPARE(p.brkrID, 1);
    QCOMPARE(db->getBrokerId("Full"), 1);

    const std::optional<BrokerProfileObject> read = db->getBroker("Full");
    QVERIFY(read.has_value());
    compareProfiles(*read, p);
    QCOMPARE(db->getBrokersInGroup("default").size(), 1);
    compareProfiles(db->getBrokersInGroup("default").first(), p);
    QCOMPARE(db->getCountOfBrokersInGroup("default"), 1);

    SqliteProbe probe(fixture.dbPath());
    // Reads the link row itself: profile 1 has to be tied to group 1, which is "default".
    QCOMPARE(probe.scalar("select GroupId from BrokersInGroup where BrokerId=1").toInt(), 1);
    // SQLite does not hold a column to its declared type, so a boolean bound as text could be
    // stored as text and still read back well. typeof shows how the value is really held.
    const QVariantMap types = probe
                                  .rows("select typeof(CleanSession) as a, typeof(EnableSSL) as b, "
                                        "typeof(RetainedLWT) as c, typeof(PortNumber) as d from Brokers")
                                  .first();
    for (const QString& column : QStringList{"a", "b", "c", "d"})
        QCOMPARE(types.value(column).toString(), QString("integer"));
    QCOMPARE(probe.scalar("select EnableSSL from Brokers").toInt(), 1);
    // Passwords never reach the file as typed.
    const QVariantMap stored =
        probe.rows("select Password, TrustedCertStorePwd, PersonalCertStorePwd, PersonalKeyPairPwd from Brokers")
            .first();
    // 172 characters is the Base64 length of 128 bytes. The '-' in "pw-" does not occur in
    // standard Base64, so a hit could only come from a password stored as typed, not from chance.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        QCOMPARE(it.value().toString().size(), 172);
        QVERIFY(!it.value().toString().contains("pw-"));
    }
}

void BrokerInfoDBProfilesTest::addBrokerRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");

    QTest::newRow("name already stored") << "Local"
                                         << "default";
    QTest::newRow("unknown group") << "Fresh"
                                   << "nowhere";
    // Group names are matched with case, so "Default" is an unknown group here and not another
    // spelling of "default".
    QTest::newRow("group name differs in case") << "Fresh"
                                                << "Default";
}

void BrokerInfoDBProfilesTest::addBrokerRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, group);
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    addProfile(*db, "Local", "default");
    const QString before = brokerStoreSnapshot(fixture.dbPath());

    // The host name differs from the stored profile's, so that an add which overwrote "Local"
    // would show in the last check.
    BrokerProfileObject p = BrokerStoreFixture::profile(name, "other.example");
    QVERIFY(!db->addBroker(p, group));
    // A refused add leaves the ID at 0, so the caller's object does not look like a stored
    // profile.
    QCOMPARE(p.brkrID, 0);
    QCOMPARE(brokerStoreSnapshot(fixture.dbPath()), before);
    QCOMPARE(db->getBroker("Local")->hostName, QString("localhost"));
}

void BrokerInfoDBProfilesTest::unknownNames() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    addProfile(*db, "Local", "default");
    QVERIFY(!db->getBroker("Nobody").has_value());
    // Differs from the stored "Local" only in case, and must not be found.
    QVERIFY(!db->getBroker("local").has_value());
    // Missing names give -1 for an ID, 0 for a count and an empty list or optional for content.
    // None of these lookups is expected to throw.
    QCOMPARE(db->getBrokerId("Nobody"), -1);
    QVERIFY(db->getBrokersInGroup("ghost").isEmpty());
    QCOMPARE(db->getCountOfBrokersInGroup("ghost"), 0);
    QCOMPARE(db->getGroupId("ghost"), -1);
}

void BrokerInfoDBProfilesTest::lastWillAbsentIsNotEmpty() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject none = BrokerStoreFixture::profile("None");
    BrokerProfileObject empty = BrokerStoreFixture::profile("Empty");
    // The two last-will fields are optional, and an empty string is a value of its own: a profile
    // may have a will with an empty message. Storing both cases alike would turn "no will" into
    // "empty will" or the reverse.
    empty.topicStringLWT = QString("");
    empty.messageLWT = QString("");
    QVERIFY(db->addBroker(none, "default"));
    QVERIFY(db->addBroker(empty, "default"));
    QVERIFY(!db->getBroker("None")->topicStringLWT.has_value());
    QVERIFY(!db->getBroker("None")->messageLWT.has_value());
    // Compared as optionals, because comparing only the text would not tell a missing value from
    // an empty one.
    QCOMPARE(db->getBroker("Empty")->topicStringLWT, std::optional<QString>(QString("")));
    QCOMPARE(db->getBroker("Empty")->messageLWT, std::optional<QString>(QString("")));
}

void BrokerInfoDBProfilesTest::updateBrokerRewritesTheRow() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    BrokerProfileObject p = fullProfile();
    QVERIFY(db->addBroker(p, "default"));
    addProfile(*db, "Other", "default");

    // The row has to be found by ID, since the name itself changes. The edits also clear values:
    // an empty password and a reset topic must replace what was stored, while the will message
    // stays "gone".
    p.brkrProfileName = "Fuller";
    p.portNumber = 1999;
    p.password = "";
    p.topicStringLWT.reset();
    p.enableSSL = false;
    QVERIFY(db->updateBroker(p));
    QVERIFY(!db->getBroker("Full").has_value());
    compareProfiles(*db->getBroker("Fuller"), p);

    const QString before = brokerStoreSnapshot(fixture.dbPath());
    // The clash keeps the ID of "Fuller" but takes the name of "Other". Profile names are unique,
    // so the update returns false and both rows stay as they were.
    BrokerProfileObject clash = p;
    clash.brkrProfileName = "Other";
    QVERIFY(!db->updateBroker(clash));
    QCOMPARE(brokerStoreSnapshot(fixture.dbPath()), before);
}

void BrokerInfoDBProfilesTest::renames_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("names"); // the profile or group names afterwards, sorted, "," between

    QTest::newRow("profile, new name") << "profile"
                                       << "Local"
                                       << "Home" << true << "Home,Remote";
    QTest::newRow("profile, taken name") << "profile"
                                         << "Local"
                                         << "Remote" << false << "Local,Remote";
    // Renaming to the same name succeeds; the check for a taken name must not count the profile
    // itself.
    QTest::newRow("profile, same name") << "profile"
                                        << "Local"
                                        << "Local" << true << "Local,Remote";
    // Names that differ only in case are different names, so this rename goes through.
    QTest::newRow("profile, other case") << "profile"
                                         << "Local"
                                         << "local" << true << "Remote,local";
    // Quotes and SQL words in a name must arrive as data. If the name were pasted into the
    // statement, it would end the string early; here it has to come back letter for letter, with
    // "Remote" still present.
    QTest::newRow("profile, quotes stay text")
        << "profile"
        << "Local"
        << "x'); drop table Brokers; --" << true << "Remote,x'); drop table Brokers; --";
    QTest::newRow("group, new name") << "group"
                                     << "work"
                                     << "office" << true << "default,office";
    QTest::newRow("group, taken name") << "group"
                                       << "work"
                                       << "default" << false << "default,work";
    QTest::newRow("group, other case") << "group"
                                       << "work"
                                       << "Work" << true << "Work,default";
    // Pasted into a condition, this text would be true for every row, so "default" would be
    // affected as well. It has to stay untouched.
    QTest::newRow("group, quotes stay text") << "group"
                                             << "work"
                                             << "w' or '1'='1" << true << "default,w' or '1'='1";
}

void BrokerInfoDBProfilesTest::renames() {
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, result);
    QFETCH(QString, names);

    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    QVERIFY(db->addGroup("work").has_value());
    addProfile(*db, "Local", "work");
    addProfile(*db, "Remote", "default");
    const int localId = db->getBrokerId("Local");
    // addFavorite and saveDiscoveredTopics return 0 on success, unlike the methods here that
    // return a bool.
    QCOMPARE(db->addFavorite(OpenTopicAttributes("fav/topic", "Local", localId, 1, false)), 0);
    QCOMPARE(db->saveDiscoveredTopics(localId, {"found/topic"}), 0);

    QStringList after;
    if (kind == "profile") {
        // Starts from the stored profile, so the ID and all other fields stay as they are and only
        // the name differs.
        BrokerProfileObject p = *db->getBroker(from);
        p.brkrProfileName = to;
        QCOMPARE(db->renameBroker(from, p), result);
        // Names are gathered by way of the groups, so a profile that lost its group link during
        // the rename would be missing from the list.
        for (const StringIntObject& g : db->getGroups())
            for (const BrokerProfileObject& b : db->getBrokersInGroup(g.getName()))
                after << b.brkrProfileName;
        // Group, favourite and discovered topic keep pointing at the same profile.
        const QString current = result ? to : from;
        QCOMPARE(db->getBrokerId(current), localId);
        QCOMPARE(sortedNames(db->getBrokersInGroup("work")), QStringList{current});
        // The favourite was saved under the name "Local", yet it has to report the current name:
        // it follows the profile's ID, not the name it was saved with.
        QCOMPARE(db->getFavorites().first().getBrkrProfileName(), current);
        QCOMPARE(db->getDiscoveredTopics(localId, "*"), QStringList{"found/topic"});
    } else {
        QCOMPARE(db->renameGroup(from, to), result);
        for (const StringIntObject& g : db->getGroups())
            after << g.getName();
        const QString current = result ? to : from;
        // "work" was the first group added, so its ID is 2 and has to stay 2 whether the rename
        // succeeds or is refused.
        QCOMPARE(db->getGroupId(current), 2);
        QCOMPARE(sortedNames(db->getBrokersInGroup(current)), QStringList{"Local"});
    }
    after.sort();
    QCOMPARE(after.join(','), names);
}

void BrokerInfoDBProfilesTest::moves_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");

    // Before every case: default=C;work=AB
    QTest::newRow("one profile to an existing group") << "one"
                                                      << "A"
                                                      << "default"
                                                      << "default=AC;work=B";
    // The target group does not exist yet, so the move has to create it. With the highest ID, it
    // comes last in the expected text.
    QTest::newRow("one profile to a new group") << "one"
                                                << "A"
                                                << "lab"
                                                << "default=C;work=B;lab=A";
    QTest::newRow("one profile to its own group") << "one"
                                                  << "A"
                                                  << "work"
                                                  << "default=C;work=AB";
    // The emptied group remains, shown as "work=" with no members; moving profiles out does not
    // delete it.
    QTest::newRow("a group into default") << "all"
                                          << "work"
                                          << "default"
                                          << "default=ABC;work=";
    QTest::newRow("a group into a new group") << "all"
                                              << "work"
                                              << "archive"
                                              << "default=C;work=;archive=AB";
    // Moving from a group that does not exist counts as success with nothing to do, so moves()
    // still expects true.
    QTest::newRow("an unknown group moves nothing") << "all"
                                                    << "ghost"
                                                    << "default"
                                                    << "default=C;work=AB";
}

void BrokerInfoDBProfilesTest::moves() {
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);

    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    QVERIFY(db->addGroup("work").has_value());
    addProfile(*db, "A", "work");
    addProfile(*db, "B", "work");
    addProfile(*db, "C", "default");
    QCOMPARE(membership(*db), QString("default=C;work=AB"));

    // The middle argument of moveBrokerToNewGroup names no existing group, and the expected
    // results depend only on the profile and the target.
    if (kind == "one")
        QVERIFY(db->moveBrokerToNewGroup(*db->getBroker(from), "unused", to));
    else
        QVERIFY(db->moveBrokersToNewGroup(from, to));
    QCOMPARE(membership(*db), expected);
    SqliteProbe probe(fixture.dbPath());
    // Three profiles must have three links. A leftover row for a group that getGroups does not
    // list would not show in the membership text, but it would raise this count.
    QCOMPARE(probe.scalar("select count(*) from BrokersInGroup").toInt(), 3);
}

void BrokerInfoDBProfilesTest::deleteBrokerRemovesItsRowsOnly() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    addProfile(*db, "A", "default");
    addProfile(*db, "B", "default");
    const int a = db->getBrokerId("A");
    const int b = db->getBrokerId("B");
    // Both profiles get the same favourite and the same topics, so only the profile ID tells their
    // rows apart. A delete that went by topic text would remove those of B too.
    for (const int id : {a, b}) {
        QCOMPARE(db->addFavorite(OpenTopicAttributes("fav", "", id, 0, false)), 0);
        QCOMPARE(db->saveDiscoveredTopics(id, {"t1", "t2"}), 0);
    }
    QVERIFY(db->deleteBroker(*db->getBroker("A")));

    QVERIFY(!db->getBroker("A").has_value());
    QCOMPARE(sortedNames(db->getBrokersInGroup("default")), QStringList{"B"});
    QCOMPARE(db->getFavorites().size(), 1);
    QCOMPARE(db->getFavorites().first().getBrkrId(), b);
    QVERIFY(db->getDiscoveredTopics(a, "*").isEmpty());
    QCOMPARE(db->getDiscoveredTopics(b, "*"), (QStringList{"t1", "t2"}));
    SqliteProbe probe(fixture.dbPath());
    // Counts in the tables themselves, because rows that belong to a deleted profile might not be
    // returned by the getters. The table name goes in as text, since SQL can bind only values.
    for (const QString& table : QStringList{"BrokersInGroup", "Favorites", "DiscoveredTopics"})
        QCOMPARE(probe.scalar(QStringLiteral("select count(*) from %1 where BrokerId=?").arg(table), {a}).toInt(), 0);

    // Deleting a group leaves the profiles that were moved out of it.
    QVERIFY(db->addGroup("work").has_value());
    // B goes into "work" and out again before the group is deleted. Afterwards it has to be in
    // "default" still, which shows that the delete goes by current links.
    QVERIFY(db->moveBrokerToNewGroup(*db->getBroker("B"), "", "work"));
    QVERIFY(db->moveBrokersToNewGroup("work", "default"));
    QVERIFY(db->deleteGroup("work"));
    QCOMPARE(membership(*db), QString("default=B"));
}

void BrokerInfoDBProfilesTest::groupNameRules() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    const QList<StringIntObject> initial = db->getGroups();
    // A new store already holds one group, "default" with ID 1.
    QCOMPARE(initial.size(), 1);
    QCOMPARE(initial.first(), StringIntObject("default", 1));

    const std::optional<StringIntObject> work = db->addGroup("work");
    QVERIFY(work.has_value());
    QCOMPARE(*work, StringIntObject("work", 2));
    QVERIFY(!db->addGroup("work").has_value());
    QVERIFY(!db->addGroup("default").has_value());
    // Group names are case-sensitive.
    const std::optional<StringIntObject> upper = db->addGroup("Work");
    QVERIFY(upper.has_value());
    QCOMPARE(db->getGroupId("Work"), upper->getIntValue());
    // Only a larger ID is required, not 3, so the test does not depend on whether the two refused
    // adds used up a number.
    QVERIFY(upper->getIntValue() > 2);
    QCOMPARE(db->getGroups().size(), 3);
    // Groups come in ID order, so the newest is last; sorted by name, "Work" would be first.
    QCOMPARE(db->getGroups().last().getName(), QString("Work"));
    QCOMPARE(db->getGroupId("work"), 2);
}

void BrokerInfoDBProfilesTest::longestBrokerName() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    // With no profiles the length is 0 and not an error.
    QCOMPARE(db->getLongestBrokerNameLength(), 0);
    addProfile(*db, "abc", "default");
    QCOMPARE(db->getLongestBrokerNameLength(), 3);
    // Ten characters but twelve bytes in UTF-8, since each "ü" takes two. The expected 10 shows
    // that characters are counted.
    addProfile(*db, QString::fromUtf8("Zürich-Süd"), "default");
    QCOMPARE(db->getLongestBrokerNameLength(), 10);
}

void BrokerInfoDBProfilesTest::failedStepRollsBack_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("trigger");

    // Each text completes the CREATE TRIGGER statement in the test. RAISE(ABORT) undoes only the
    // statement that fired it and leaves the transaction open, so earlier steps of the operation
    // vanish only if the method itself rolls back.
    QTest::newRow("addBroker, group link fails")
        << "addBroker"
        << "BEFORE INSERT ON BrokersInGroup BEGIN SELECT RAISE(ABORT, 'injected'); END";
    QTest::newRow("deleteBroker, last delete fails")
        << "deleteBroker"
        << "BEFORE DELETE ON Brokers BEGIN SELECT RAISE(ABORT, 'injected'); END";
    QTest::newRow("deleteBroker, topics delete fails")
        << "deleteBroker"
        << "BEFORE DELETE ON DiscoveredTopics BEGIN SELECT RAISE(ABORT, 'injected'); END";
    // The target "lab" is new, so the group created for the move has to disappear again when
    // changing the link fails.
    QTest::newRow("moveBrokerToNewGroup, update fails")
        << "moveBrokerToNewGroup"
        << "BEFORE UPDATE ON BrokersInGroup BEGIN SELECT RAISE(ABORT, 'injected'); END";
    QTest::newRow("moveBrokersToNewGroup, update fails")
        << "moveBrokersToNewGroup"
        << "BEFORE UPDATE ON BrokersInGroup BEGIN SELECT RAISE(ABORT, 'injected'); END";
}

void BrokerInfoDBProfilesTest::failedStepRollsBack() {
    QFETCH(QString, operation);
    QFETCH(QString, trigger);

    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    addProfile(*db, "A", "default");
    const int a = db->getBrokerId("A");
    // SQLite runs a delete trigger once per deleted row, so without the topic the DiscoveredTopics
    // trigger would never fire. The favourite gives the rollback another row to restore.
    QCOMPARE(db->addFavorite(OpenTopicAttributes("fav", "A", a, 0, false)), 0);
    QCOMPARE(db->saveDiscoveredTopics(a, {"t"}), 0);
    {
        SqliteProbe probe(fixture.dbPath());
        QVERIFY(probe.exec("CREATE TRIGGER injected_fault " + trigger));
    }
    // Taken after the trigger is created, so that the trigger itself cannot count as a change.
    const QString before = brokerStoreSnapshot(fixture.dbPath());

    // Starts as true, so the final check passes only if the chosen operation really returned
    // false.
    bool result = true;
    if (operation == "addBroker") {
        BrokerProfileObject p = BrokerStoreFixture::profile("B");
        result = db->addBroker(p, "default");
        // The ID must not be left over from a row that was rolled back.
        QCOMPARE(p.brkrID, 0);
    } else if (operation == "deleteBroker") {
        result = db->deleteBroker(a);
    } else if (operation == "moveBrokerToNewGroup") {
        result = db->moveBrokerToNewGroup(*db->getBroker("A"), "", "lab");
    } else {
        result = db->moveBrokersToNewGroup("default", "lab");
    }
    QVERIFY(!result);
    QCOMPARE(brokerStoreSnapshot(fixture.dbPath()), before);
}

TOLVEX_TEST_MAIN_CORE(BrokerInfoDBProfilesTest)
#include "BrokerInfoDBProfilesTest.moc"
