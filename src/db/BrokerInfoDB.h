#pragma once

#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/objects/StringIntObject.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class QSqlQuery;

// Access object of the broker database "BrokerInfo.db" in the settings directory: broker profiles,
// their groups, favourite topics and discovered topics. Each object owns one named SQLite connection,
// used from one thread at a time. Database failures are logged and reported through the failure value
// of each operation; operations of several statements stand or fall together.
class BrokerInfoDB {
public:
    static constexpr const char* DB_FILE_NAME = "BrokerInfo.db";
    static constexpr int QUERY_TIMEOUT_SECONDS = 30;
    // A stored password holds at most this many bytes of its text.
    static constexpr int MAX_PASSWORD_BYTES = 128;
    // What getGroupId and getBrokerId give when the lookup itself fails.
    static constexpr int LOOKUP_FAILED = -2;

    // Throws std::runtime_error when the SQLite driver is not available.
    BrokerInfoDB();
    virtual ~BrokerInfoDB();
    BrokerInfoDB(const BrokerInfoDB&) = delete;
    BrokerInfoDB& operator=(const BrokerInfoDB&) = delete;

    // Profiles. addBroker and updateBroker throw std::invalid_argument for a password longer than
    // MAX_PASSWORD_BYTES, and std::runtime_error when the password key setting cannot be had.
    virtual bool addBroker(BrokerProfileObject& profile, const QString& groupName);
    virtual bool updateBroker(const BrokerProfileObject& profile);
    virtual std::optional<BrokerProfileObject> getBroker(const QString& profileName);
    virtual int getBrokerId(const QString& profileName);
    virtual QList<BrokerProfileObject> getBrokersInGroup(const QString& groupName);
    virtual int getCountOfBrokersInGroup(const QString& groupName);
    virtual int getLongestBrokerNameLength();
    virtual bool deleteBroker(int brokerId);
    bool deleteBroker(const BrokerProfileObject& profile) { return deleteBroker(profile.brkrID); }
    virtual bool renameBroker(const QString& oldName, const BrokerProfileObject& profile);
    virtual bool moveBrokerToNewGroup(const BrokerProfileObject& profile, const QString& otherName,
                                      const QString& groupName);
    virtual bool moveBrokersToNewGroup(const QString& oldGroupName, const QString& newGroupName);

    // Groups, handed out as (name, id).
    virtual std::optional<StringIntObject> addGroup(const QString& name);
    virtual QList<StringIntObject> getGroups();
    virtual int getGroupId(const QString& name);
    virtual bool deleteGroup(const QString& name);
    virtual bool renameGroup(const QString& oldName, const QString& newName);

    // Favourites, in the order they were stored. addFavorite gives 0, or -1 when nothing was written.
    virtual int addFavorite(const OpenTopicAttributes& ota);
    virtual QList<OpenTopicAttributes> getFavorites();
    virtual int getFavoritesCount();
    virtual bool saveAllFavorites(const QList<OpenTopicAttributes>& favorites);

    // Discovered topics of one profile; mask is a ";"-separated list of name masks ("*" for all).
    // The two writers give 0, or -1 when nothing was written.
    virtual QStringList getDiscoveredTopics(int brokerId, const QString& mask);
    virtual int saveDiscoveredTopics(int brokerId, const QStringList& topics);
    virtual int saveAllDiscoveredTopics(int brokerId, const QStringList& topics);

    // The file and its connection.
    virtual void checkForMissingTimeZoneColumn();
    virtual void closeDB();
    virtual void createNewDB();
    // The database file of the current settings directory.
    virtual QString getDBPathAndName();
    // Throws BrokerStoreUnusable when the file is there but cannot serve (BrokerStoreCheck), and
    // std::runtime_error when SQLite cannot open it. A read-only file is opened read-only.
    virtual bool openDB();
    // The file was opened read-only: every change is refused.
    bool isReadOnly() const { return readOnly_; }
    // SQLite's words for the failure of the last statement run; empty when it succeeded.
    const QString& lastError() const { return lastError_; }

    // The location this object opens, fixed when it was made.
    const QString& getDbURL() const { return dbURL; }
    const QString& getConnectionName() const { return connectionName_; }

private:
    class Transaction;

    void createGroupTable();
    void createBrokersTable();
    void createBrokersInGroupTable();
    void createFavoritesTable();
    void createDiscoveredTopicsTable();
    void handleOptimizeDB();

    QString encryptPassword(const QString& text);
    std::optional<QString> decryptPassword(const QString& stored);
    std::optional<QString> decryptPassword32(const QString& stored);
    std::optional<QString> decipherBlocks(const QString& stored, int blocks);
    // With forReading, a missing key setting is an error instead of being made: no stored password can
    // have been enciphered under a key that did not exist yet.
    QByteArray passwordKey(bool forReading);
    QString storedPassword(const QString& password);
    QString readPassword(const QString& stored, const QString& profileName, const char* column);

    // Runs one statement with positional values; throws on a database error.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    void runDdl(const QString& sql);
    QVariantList profileValues(const BrokerProfileObject& profile);
    BrokerProfileObject readProfile(const QSqlQuery& query);
    int idOfGroup(const QString& name, const QString& logLabel);
    int insertGroup(const QString& name, const QString& logLabel);
    void insertTopics(int brokerId, const QStringList& topics);
    void logAllDiscoveredTopics();

    QSqlDatabase conn;
    QString dbURL;
    QString TOKEN;
    QString connectionName_;
    bool readOnly_ = false;
    QString lastError_;
};
