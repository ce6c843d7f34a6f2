/*
 * Checks the tables, upgrade path and connection rules of BrokerInfoDB against real SQLite files.
 * A test first builds a BrokerStoreFixture, which sets the current settings directory, and then
 * constructs a BrokerInfoDB, which takes its file location from that setting; the reverse order
 * would point it at the wrong file. SqliteProbe opens the same file beside the class under test,
 * to inspect the stored schema and rows independently or to plant data. Files from before the time
 * zone column are built by hand with raw SQL, upgraded, and then read through the ordinary profile
 * calls.
 */
#include "support/TestMain.h"

#include "db/BrokerInfoDB.h"
#include "preferences/UserPreferences.h"
#include "support/BrokerStoreFixture.h"
#include "support/SqliteProbe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>

#include <stdexcept>

using tolvex::test::BrokerStoreFixture;
using tolvex::test::SqliteProbe;

namespace {

// One line per column: name, declared type, not-null flag, default, primary-key position.
QStringList columnsOf(SqliteProbe& probe, const QString& table) {
    QStringList out;
    for (const QVariantMap& c : probe.rows(QStringLiteral("PRAGMA table_info('%1')").arg(table)))
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(c.value("name").toString(), c.value("type").toString(), c.value("notnull").toString(),
                        c.value("dflt_value").isNull() ? QStringLiteral("-") : c.value("dflt_value").toString(),
                        c.value("pk").toString());
    return out;
}

// The column list is cut in two where TimeZone belongs in a new file. A fresh table is these 14
// columns, TimeZone, then the 16 below, 31 in all. An upgraded table has the 14 and the 16
// together with TimeZone last, because SQLite's ADD COLUMN can append but not insert.
const QStringList BROKER_COLUMNS_BEFORE_TIME_ZONE = {"Id INTEGER 1 - 1",
                                                     "BrkrProfileName TEXT 1 - 0",
                                                     "HostName TEXT 1 - 0",
                                                     "PortNumber INTEGER 0 - 0",
                                                     "BrkrVendorName TEXT 0 - 0",
                                                     "CleanSession BOOLEAN 0 1 0",
                                                     "MqttVersion INTEGER 0 - 0",
                                                     "ClientId TEXT 1 - 0",
                                                     "AppendNumToClientId BOOLEAN 0 1 0",
                                                     "Timeout INTEGER 0 - 0",
                                                     "KeepAliveInterval INTEGER 0 - 0",
                                                     "UserID TEXT 0 - 0",
                                                     "Password TEXT 0 - 0",
                                                     "PromptForPassword BOOLEAN 0 0 0"};
// A column added to a new file's Brokers table has to be entered here or in the list above at its
// exact position, since the tests compare whole lists in order.
const QStringList BROKER_COLUMNS_AFTER_TIME_ZONE = {"IconName TEXT 0 - 0",
                                                    "EnableSSL BOOLEAN 0 0 0",
                                                    "TypeOfSSL INTEGER 0 - 0",
                                                    "Protocol TEXT 0 - 0",
                                                    "PEMFormatted BOOLEAN 0 0 0",
                                                    "CaCertificateFile TEXT 0 - 0",
                                                    "PersonalCertificateFile TEXT 0 - 0",
                                                    "TrustedCertStore TEXT 0 - 0",
                                                    "TrustedCertStorePwd TEXT 0 - 0",
                                                    "PersonalCertStore TEXT 0 - 0",
                                                    "PersonalCertStorePwd TEXT 0 - 0",
                                                    "PersonalKeyPairPwd TEXT 0 - 0",
                                                    "QosLWT INTEGER 0 - 0",
                                                    "RetainedLWT BOOLEAN 0 0 0",
                                                    "TopicStringLWT TEXT 0 - 0",
                                                    "MessageLWT TEXT 0 - 0"};

// The Brokers table of files made before profiles had a time zone.
const char* const OLDER_BROKERS_TABLE =
    "CREATE TABLE 'Brokers' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
    "'BrkrProfileName' TEXT NOT NULL UNIQUE, 'HostName' TEXT NOT NULL, 'PortNumber' INTEGER, 'BrkrVendorName' TEXT, "
    "'CleanSession' BOOLEAN DEFAULT 1 CHECK (CleanSession IN (0,1)), 'MqttVersion' INTEGER, 'ClientId' TEXT NOT NULL, "
    "'AppendNumToClientId' BOOLEAN DEFAULT 1 CHECK (AppendNumToClientId IN (0,1)), 'Timeout' INTEGER, "
    "'KeepAliveInterval' INTEGER, 'UserID' TEXT, 'Password' TEXT, "
    "'PromptForPassword' BOOLEAN DEFAULT 0 CHECK (PromptForPassword IN (0,1)), 'IconName' TEXT, "
    "'EnableSSL' BOOLEAN DEFAULT 0 CHECK (EnableSSL IN (0,1)), 'TypeOfSSL' INTEGER, 'Protocol' TEXT, "
    "'PEMFormatted' BOOLEAN DEFAULT 0 CHECK (PEMFormatted IN (0,1)), 'CaCertificateFile' TEXT, "
    "'PersonalCertificateFile' TEXT, 'TrustedCertStore' TEXT, 'TrustedCertStorePwd' TEXT, 'PersonalCertStore' TEXT, "
    "'PersonalCertStorePwd' TEXT, 'PersonalKeyPairPwd' TEXT, 'QosLWT' INTEGER, "
    "'RetainedLWT' BOOLEAN DEFAULT 0 CHECK (RetainedLWT IN (0,1)), 'TopicStringLWT' TEXT, 'MessageLWT' TEXT)";

// Writes a complete file in the older layout with one profile, one group membership and one
// favourite. The literal 1 used as BrokerId and GroupId is right because the first row of a new
// AUTOINCREMENT table gets Id 1. A failing QVERIFY in here normally leaves just this helper, so
// the calling test carries on and fails at its own checks.
void buildOlderFile(const QString& path) {
    // SQLite creates a missing file but not a missing directory, so the path has to exist before
    // the probe opens it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    SqliteProbe probe(path);
    QVERIFY(probe.exec("CREATE TABLE 'Groups' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
                       "'Name' TEXT NOT NULL UNIQUE)"));
    QVERIFY(probe.exec("insert into Groups (Name) values ('default')"));
    QVERIFY(probe.exec(QLatin1String(OLDER_BROKERS_TABLE)));
    QVERIFY(probe.exec("CREATE TABLE 'BrokersInGroup' ('BrokerId' INTEGER NOT NULL PRIMARY KEY UNIQUE, "
                       "'GroupId' INTEGER NOT NULL)"));
    QVERIFY(probe.exec("CREATE TABLE 'Favorites' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
                       "'BrokerId' INTEGER NOT NULL, 'QoS' INTEGER NOT NULL, "
                       "'Retained' BOOLEAN DEFAULT 0 CHECK (Retained IN (0,1)), 'TopicString' TEXT NOT NULL)"));
    QVERIFY(probe.exec("CREATE TABLE 'DiscoveredTopics' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
                       "'BrokerId' INTEGER NOT NULL, 'TopicString' TEXT NOT NULL)"));
    // The values differ from the column defaults where that matters: CleanSession is 0 against a
    // default of 1, so reading back false later proves that the stored value was used. TimeZone
    // cannot be named here, as this table has no such column.
    QVERIFY(probe.exec("insert into Brokers (BrkrProfileName, HostName, PortNumber, ClientId, CleanSession, "
                       "IconName, Protocol, Password) values ('Old', 'old.example', 1885, 'old-client', 0, "
                       "'a8_star.png', 'TLSv1.3', '')"));
    QVERIFY(probe.exec("insert into BrokersInGroup (BrokerId, GroupId) values (1, 1)"));
    QVERIFY(probe.exec("insert into Favorites (BrokerId, TopicString, QoS, Retained) values (1, 'old/topic', 2, 1)"));
}

// Fingerprints the whole file, so a rewrite that leaves schema and rows alike is still noticed. A
// file that cannot be opened gives an empty array, which would compare equal to another empty one.
QByteArray hashOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

} // namespace

// QtTest runs the private slots as test functions, and a slot whose name ends in _data supplies
// the rows for the one it is named after. The tests share no members, and each of them creates its
// own fixture, so they do not depend on the order they run in.
class BrokerInfoDBSchemaTest : public QObject {
    Q_OBJECT

private slots:
    void freshFileSchema_data();
    void freshFileSchema();
    void freshFileHasDefaultGroupOnly();
    void createNewDBMakesMissingDirectory();
    void createNewDBOnExistingFileKeepsIt();
    void upgradeAddsTimeZoneOnce();
    void upgradeOfCurrentFileChangesNothing();
    void locationFixedAtConstruction();
    void openFailureReachesCaller();
    void closedObjectGivesFailureValues();
    void twoObjectsShareOneFile();
    void writersOnTwoThreadsWaitForEachOther();
};

// One row per table, so a schema difference is reported under the name of the table it is in. Only
// the Brokers row is assembled from the shared lists, with TimeZone in its fresh-file position.
void BrokerInfoDBSchemaTest::freshFileSchema_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("Groups") << "Groups" << QStringList{"Id INTEGER 1 - 1", "Name TEXT 1 - 0"};
    QTest::newRow("Brokers") << "Brokers"
                             << (BROKER_COLUMNS_BEFORE_TIME_ZONE + QStringList{"TimeZone TEXT 0 - 0"} +
                                 BROKER_COLUMNS_AFTER_TIME_ZONE);
    QTest::newRow("BrokersInGroup") << "BrokersInGroup"
                                    << QStringList{"BrokerId INTEGER 1 - 1", "GroupId INTEGER 1 - 0"};
    QTest::newRow("Favorites") << "Favorites"
                               << QStringList{"Id INTEGER 1 - 1", "BrokerId INTEGER 1 - 0", "QoS INTEGER 1 - 0",
                                              "Retained BOOLEAN 0 0 0", "TopicString TEXT 1 - 0"};
    QTest::newRow("DiscoveredTopics") << "DiscoveredTopics"
                                      << QStringList{"Id INTEGER 1 - 1", "BrokerId INTEGER 1 - 0",
                                                     "TopicString TEXT 1 - 0"};
}

// Runs once per table and creates a new file each time. The table list is compared in full, so an
// additional table fails every row, not just its own.
void BrokerInfoDBSchemaTest::freshFileSchema() {
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    // The fixture comes first because BrokerInfoDB fixes its path in the constructor.
    BrokerStoreFixture fixture;
    BrokerInfoDB().createNewDB();
    SqliteProbe probe(fixture.dbPath());
    QCOMPARE(probe.tables(), (QStringList{"Brokers", "BrokersInGroup", "DiscoveredTopics", "Favorites", "Groups"}));
    QCOMPARE(columnsOf(probe, table), columns);
}

// A new file must hold the group "default" with Id 1 and nothing else. Other tests build on that
// number, for instance by expecting the next group to get Id 2.
void BrokerInfoDBSchemaTest::freshFileHasDefaultGroupOnly() {
    BrokerStoreFixture fixture;
    BrokerInfoDB().createNewDB();
    SqliteProbe probe(fixture.dbPath());
    const QList<QVariantMap> groups = probe.rows("select Id, Name from Groups");
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().value("Id").toInt(), 1);
    QCOMPARE(groups.first().value("Name").toString(), QString("default"));
    for (const QString& table : QStringList{"Brokers", "BrokersInGroup", "Favorites", "DiscoveredTopics"})
        QCOMPARE(probe.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    // The boolean checks are real constraints.
    QVERIFY(!probe.exec("insert into Favorites (BrokerId, QoS, Retained, TopicString) values (1, 0, 2, 't')"));
}

void BrokerInfoDBSchemaTest::createNewDBMakesMissingDirectory() {
    BrokerStoreFixture fixture;
    // Two directory levels are missing here, so creating just the last one would not be enough.
    const QString nested = QDir(fixture.settingsDir()).filePath("deeper/still");
    // The setting has to change before BrokerInfoDB is constructed below, as a later change would
    // not move its file.
    UserPreferences().setSettingsDirectory(nested);
    QVERIFY(!QDir(nested).exists());
    BrokerInfoDB().createNewDB();
    QVERIFY(QFile::exists(QDir(nested).filePath("BrokerInfo.db")));
}

// Calls createNewDB while another object has the same file open and already holds a group of its
// own. Two groups afterwards, "default" and "work", show that the data survived, and the count of
// 1 shows that "default" was not inserted again.
void BrokerInfoDBSchemaTest::createNewDBOnExistingFileKeepsIt() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    QVERIFY(db->addGroup("work").has_value());
    BrokerInfoDB().createNewDB();
    QCOMPARE(db->getGroups().size(), 2);
    SqliteProbe probe(fixture.dbPath());
    QCOMPARE(probe.scalar("select count(*) from Groups where Name='default'").toInt(), 1);
}

// Takes an older file through the upgrade twice and then uses it like any other. The first run
// must append the column, and the second must find it and leave the file alone.
void BrokerInfoDBSchemaTest::upgradeAddsTimeZoneOnce() {
    BrokerStoreFixture fixture;
    buildOlderFile(fixture.dbPath());
    {
        // The probe lives in its own block so that it is gone before the upgrade alters the table.
        // The 30 columns are the 14 and 16 of the two lists, without TimeZone.
        SqliteProbe probe(fixture.dbPath());
        QCOMPARE(columnsOf(probe, "Brokers").size(), 30);
    }
    BrokerInfoDB().checkForMissingTimeZoneColumn();
    {
        SqliteProbe probe(fixture.dbPath());
        const QStringList columns = columnsOf(probe, "Brokers");
        QCOMPARE(columns,
                 BROKER_COLUMNS_BEFORE_TIME_ZONE + BROKER_COLUMNS_AFTER_TIME_ZONE + QStringList{"TimeZone TEXT 0 - 0"});
    }
    // Comparing bytes is stricter than comparing columns: a second run that wrote anything at all
    // would change the hash, even if the schema came out the same.
    const QByteArray upgraded = hashOf(fixture.dbPath());
    BrokerInfoDB().checkForMissingTimeZoneColumn();
    QCOMPARE(hashOf(fixture.dbPath()), upgraded);

    // Rows of the older file read through the column names, the new column empty.
    BrokerInfoDB db;
    db.openDB();
    // TimeZone is the last column here but the fifteenth in a fresh file. A lookup by position
    // would shift IconName and everything after it, which the checks on iconName and protocol
    // would reveal.
    const std::optional<BrokerProfileObject> old = db.getBroker("Old");
    QVERIFY(old.has_value());
    QCOMPARE(old->brkrID, 1);
    QCOMPARE(old->hostName, QString("old.example"));
    QCOMPARE(old->portNumber, 1885);
    QCOMPARE(old->cleanSession, false);
    QCOMPARE(old->iconName, QString("a8_star.png"));
    QCOMPARE(old->protocol, QString("TLSv1.3"));
    // Existing rows get SQL NULL in an added column without a default, and this expects it to
    // arrive as a null string, not merely an empty one.
    QVERIFY(old->timeZone.isNull());
    QVERIFY(!old->topicStringLWT.has_value());
    QCOMPARE(db.getFavorites().size(), 1);
    QCOMPARE(db.getBrokersInGroup("default").size(), 1);

    // Changing a copy of the profile that was read keeps its brkrID and other fields, so the time
    // zone is the one difference written. Reading it back proves that the added column can be
    // stored to as well.
    BrokerProfileObject changed = *old;
    changed.timeZone = "Europe/Berlin";
    QVERIFY(db.updateBroker(changed));
    QCOMPARE(db.getBroker("Old")->timeZone, QString("Europe/Berlin"));
}

void BrokerInfoDBSchemaTest::upgradeOfCurrentFileChangesNothing() {
    BrokerStoreFixture fixture;
    BrokerInfoDB().createNewDB();
    const QByteArray before = hashOf(fixture.dbPath());
    // Without this check an unreadable file would hash to an empty array both times, and the
    // comparison below would pass without having compared anything.
    QVERIFY(!before.isEmpty());
    BrokerInfoDB().checkForMissingTimeZoneColumn();
    QCOMPARE(hashOf(fixture.dbPath()), before);
}

// Two fixtures make the current setting change between the two constructions. The object built
// first must stay with the first directory, or changing the preference would redirect a store
// already in use.
void BrokerInfoDBSchemaTest::locationFixedAtConstruction() {
    BrokerStoreFixture first;
    BrokerInfoDB early;
    BrokerStoreFixture second; // makes its own directory the current setting
    BrokerInfoDB late;
    QCOMPARE(early.getDbURL(), first.dbPath());
    QCOMPARE(late.getDbURL(), second.dbPath());
    // getDbURL gives the path fixed at construction, while getDBPathAndName follows the current
    // setting. For the early object the two therefore differ from here on.
    QCOMPARE(early.getDBPathAndName(), second.dbPath());
    // Qt identifies database connections by name, and adding a second one under the same name
    // replaces the first, so two live objects need different names.
    QVERIFY(early.getConnectionName() != late.getConnectionName());

    // Creation has to use the object's own path: the file appears in the first directory although
    // the second is the current setting.
    early.createNewDB();
    QVERIFY(QFile::exists(first.dbPath()));
    QVERIFY(!QFile::exists(second.dbPath()));
}

void BrokerInfoDBSchemaTest::openFailureReachesCaller() {
    BrokerStoreFixture fixture; // its settings directory does not exist yet
    BrokerInfoDB db;
    // openDB does not create the directory, so SQLite cannot open the file and the error has to
    // come out as an exception. A caller that can meet a missing directory must be ready to catch
    // it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.openDB());
    // The start-up steps catch it themselves.
    BrokerInfoDB().checkForMissingTimeZoneColumn();
    QVERIFY(!QFile::exists(fixture.dbPath()));
}

// With the connection closed, calls report failure through their return values instead of
// throwing: an empty list, LOOKUP_FAILED, an empty optional, -1 or false, depending on the call.
// Callers need to check these, because an empty group list here does not mean that there are no
// groups.
void BrokerInfoDBSchemaTest::closedObjectGivesFailureValues() {
    BrokerStoreFixture fixture;
    auto db = fixture.createAndOpen();
    db->closeDB();
    QVERIFY(db->getGroups().isEmpty());
    QCOMPARE(db->getGroupId("default"), BrokerInfoDB::LOOKUP_FAILED);
    QCOMPARE(db->getBrokerId("x"), BrokerInfoDB::LOOKUP_FAILED);
    QVERIFY(!db->addGroup("g").has_value());
    QCOMPARE(db->addFavorite(OpenTopicAttributes("t", "p", 1, 0, false)), -1);
    QVERIFY(!db->saveAllFavorites({}));
    QCOMPARE(db->saveDiscoveredTopics(1, {"a"}), -1);
    BrokerProfileObject p = BrokerStoreFixture::profile("P");
    QVERIFY(!db->addBroker(p, "default"));

    // Closing is not final. The same object can be opened again and finds the same file, with
    // "default" still at Id 1.
    QVERIFY(db->openDB());
    QCOMPARE(db->getGroupId("default"), 1);
    QVERIFY(db->addGroup("g").has_value());
}

// Changes made through one open object must be visible in the other without reopening it, in both
// directions. "shared" gets Id 2 because "default" holds 1, and renaming keeps that Id.
void BrokerInfoDBSchemaTest::twoObjectsShareOneFile() {
    BrokerStoreFixture fixture;
    auto a = fixture.createAndOpen();
    BrokerInfoDB b;
    b.openDB();
    QVERIFY(a->addGroup("shared").has_value());
    QCOMPARE(b.getGroupId("shared"), 2);
    QVERIFY(b.renameGroup("shared", "renamed"));
    QCOMPARE(a->getGroupId("renamed"), 2);
}

// Each object reads before it writes in one transaction; two of them on one file must wait for each
// other's lock rather than fail.
void BrokerInfoDBSchemaTest::writersOnTwoThreadsWaitForEachOther() {
    BrokerStoreFixture fixture;
    // The file and its tables are made before the threads start, so both writers begin with a
    // complete schema and compete over rows alone.
    fixture.createAndOpen()->closeDB();
    constexpr int ROUNDS = 25;
    // Both threads increment this counter, hence the atomic. Failures are counted and judged on
    // the main thread after both have finished.
    std::atomic<int> failures{0};
    auto writer = [&failures](int t) {
        // The object is created inside the thread because a Qt SQL connection may be used only
        // from the thread that made it.
        BrokerInfoDB db;
        db.openDB();
        for (int i = 0; i < ROUNDS; ++i) {
            // Profile names must be unique in the table, so the thread number is part of the name:
            // p1-0 and p2-0 do not collide.
            BrokerProfileObject p = BrokerStoreFixture::profile(QStringLiteral("p%1-%2").arg(t).arg(i));
            if (!db.addBroker(p, QStringLiteral("default")))
                ++failures;
            // The profile enters "default" first and is moved straight away, giving two writes per
            // round and 100 over both threads. In round 0 the target group g1 or g2 has not been
            // added by anyone, and the move must succeed all the same.
            if (!db.moveBrokerToNewGroup(p, QString(), QStringLiteral("g%1").arg(t)))
                ++failures;
        }
        db.closeDB();
    };
    std::unique_ptr<QThread> first(QThread::create(writer, 1));
    std::unique_ptr<QThread> second(QThread::create(writer, 2));
    first->start();
    second->start();
    // The wait is limited to 60000 milliseconds, so two writers that block each other for good
    // fail the test instead of hanging it.
    QVERIFY(first->wait(60000));
    QVERIFY(second->wait(60000));

    QCOMPARE(failures.load(), 0);
    BrokerInfoDB db;
    db.openDB();
    // Exact counts catch a write that reported success but was lost: 25 profiles in each thread's
    // group and none left behind in "default".
    QCOMPARE(db.getCountOfBrokersInGroup("g1"), ROUNDS);
    QCOMPARE(db.getCountOfBrokersInGroup("g2"), ROUNDS);
    QCOMPARE(db.getCountOfBrokersInGroup("default"), 0);
}

// The .moc include after this line brings in the meta-object code for a Q_OBJECT class defined in
// a .cpp, without which the program would not link.
TOLVEX_TEST_MAIN_CORE(BrokerInfoDBSchemaTest)
#include "BrokerInfoDBSchemaTest.moc"
