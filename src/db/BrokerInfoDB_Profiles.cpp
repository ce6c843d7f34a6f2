// Broker profile operations of BrokerInfoDB.
#include "db/BrokerInfoDB.h"

#include "db/BrokerInfoDBPrivate.h"
#include "db/BrokerSchema.h"
#include "utils/handlers/Logger.h"

#include <QSqlQuery>

using brokerdb::DbError;

namespace {

// Builds one mark per column: for columns A and B it gives "insert into Brokers (A, B) values
// (?,?); ". The values come from profileValues(), which has to supply them in the order of
// brokerColumns().
QString insertBrokerSql() {
    const QStringList& columns = BrokerSchema::brokerColumns();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("insert into Brokers (%1) values (%2); ").arg(columns.join(", "), marks.join(","));
}

// The mark for Id comes after all the column marks, so the caller appends the id as the last
// value.
QString updateBrokerSql() {
    QStringList sets;
    for (const QString& column : BrokerSchema::brokerColumns())
        sets << column + QStringLiteral("=?");
    return QStringLiteral("update Brokers set %1 where Id=?; ").arg(sets.join(", "));
}

// An absent text becomes a typed null and is stored as NULL, which keeps "no value" distinct from
// an empty text. optionalColumn() is the way back.
QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant(QMetaType::fromType<QString>());
}

QString textColumn(const QSqlQuery& query, const char* column) {
    const QVariant value = query.value(QLatin1String(column));
    return value.isNull() ? QString() : value.toString();
}

std::optional<QString> optionalColumn(const QSqlQuery& query, const char* column) {
    const QVariant value = query.value(QLatin1String(column));
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// A NULL or a text that is no number reads as 0, and so as false in boolColumn().
int intColumn(const QSqlQuery& query, const char* column) {
    return query.value(QLatin1String(column)).toInt();
}

bool boolColumn(const QSqlQuery& query, const char* column) {
    return intColumn(query, column) != 0;
}

} // namespace

// The list is positional: its 30 values must match BrokerSchema::brokerColumns() in number and
// order, or values land in the wrong columns. A new column needs a change there, here and in
// readProfile(). The Id is left out, because the database assigns it on insert and updateBroker()
// adds it separately.
QVariantList BrokerInfoDB::profileValues(const BrokerProfileObject& p) {
    // Every password is checked and enciphered before anything is written.
    const QString password = storedPassword(p.password);
    const QString trustedPwd = storedPassword(p.trustedCertStorePwd);
    const QString personalPwd = storedPassword(p.personalCertStorePwd);
    const QString keyPairPwd = storedPassword(p.personalKeyPairPwd);
    return {p.brkrProfileName,
            p.hostName,
            p.portNumber,
            p.brkrVendorName,
            p.cleanSession,
            p.mqttVersion,
            p.clientId,
            p.appendNumToClientId,
            p.timeout,
            p.keepAliveInterval,
            p.userID,
            password,
            p.promptForPassword,
            p.timeZone,
            p.iconName,
            p.enableSSL,
            p.typeOfSSL,
            p.protocol,
            p.pemFormatted,
            p.caCertificateFile,
            p.personalCertificateFile,
            p.trustedCertStore,
            trustedPwd,
            p.personalCertStore,
            personalPwd,
            keyPairPwd,
            p.qosLWT,
            p.retainedLWT,
            optionalText(p.topicStringLWT),
            optionalText(p.messageLWT)};
}

// Reads by column name, so the order of columns in the result does not matter. The query must
// stand on a row. Numbers and flags that are NULL become 0 and false, while the two optional LWT
// texts stay absent.
BrokerProfileObject BrokerInfoDB::readProfile(const QSqlQuery& q) {
    BrokerProfileObject p;
    p.brkrID = intColumn(q, "Id");
    // Read before the passwords, because readPassword() names the profile in its log line.
    p.brkrProfileName = textColumn(q, "BrkrProfileName");
    p.hostName = textColumn(q, "HostName");
    p.portNumber = intColumn(q, "PortNumber");
    p.brkrVendorName = textColumn(q, "BrkrVendorName");
    p.cleanSession = boolColumn(q, "CleanSession");
    p.mqttVersion = intColumn(q, "MqttVersion");
    p.clientId = textColumn(q, "ClientId");
    p.appendNumToClientId = boolColumn(q, "AppendNumToClientId");
    p.timeout = intColumn(q, "Timeout");
    p.keepAliveInterval = intColumn(q, "KeepAliveInterval");
    p.userID = textColumn(q, "UserID");
    p.password = readPassword(textColumn(q, "Password"), p.brkrProfileName, "Password");
    p.promptForPassword = boolColumn(q, "PromptForPassword");
    p.timeZone = textColumn(q, "TimeZone");
    p.iconName = textColumn(q, "IconName");
    p.enableSSL = boolColumn(q, "EnableSSL");
    p.typeOfSSL = intColumn(q, "TypeOfSSL");
    p.protocol = textColumn(q, "Protocol");
    p.pemFormatted = boolColumn(q, "PEMFormatted");
    p.caCertificateFile = textColumn(q, "CaCertificateFile");
    p.personalCertificateFile = textColumn(q, "PersonalCertificateFile");
    p.trustedCertStore = textColumn(q, "TrustedCertStore");
    p.trustedCertStorePwd =
        readPassword(textColumn(q, "TrustedCertStorePwd"), p.brkrProfileName, "TrustedCertStorePwd");
    p.personalCertStore = textColumn(q, "PersonalCertStore");
    p.personalCertStorePwd =
        readPassword(textColumn(q, "PersonalCertStorePwd"), p.brkrProfileName, "PersonalCertStorePwd");
    p.personalKeyPairPwd = readPassword(textColumn(q, "PersonalKeyPairPwd"), p.brkrProfileName, "PersonalKeyPairPwd");
    p.qosLWT = intColumn(q, "QosLWT");
    p.retainedLWT = boolColumn(q, "RetainedLWT");
    p.topicStringLWT = optionalColumn(q, "TopicStringLWT");
    p.messageLWT = optionalColumn(q, "MessageLWT");
    return p;
}

// Stores the profile and its group link as one unit and writes the new id into the caller's
// profile. False means that the group is unknown or a statement failed.
bool BrokerInfoDB::addBroker(BrokerProfileObject& profile, const QString& groupName) {
    Logger::log(QString());
    // Done outside the try block and before the transaction starts: a password that is too long or
    // a missing key setting reaches the caller as an exception with nothing begun.
    const QVariantList values = profileValues(profile);
    const int previousId = profile.brkrID;
    try {
        Transaction transaction(conn);
        int groupId = -1;
        {
            // The inner blocks end each SELECT before the next write, so no read is still active
            // at the commit.
            QSqlQuery rows = run(QStringLiteral("select Id from Groups where Name=?; "), {groupName});
            while (rows.next()) {
                groupId = rows.value("Id").toInt();
                Logger::log(QStringLiteral("Group Id = %1").arg(groupId));
            }
        }
        // A profile linked to no existing group would be shown nowhere.
        if (groupId == -1)
            throw DbError(
                QStringLiteral("Error: there is no group named '%1'; the profile is not stored.").arg(groupName));
        run(insertBrokerSql(), values);
        {
            // The id is looked up by profile name, since the insert itself does not return it; the
            // link row below needs it.
            QSqlQuery rows = run(QStringLiteral("select BrkrProfileName, Id from Brokers where BrkrProfileName=?; "),
                                 {profile.brkrProfileName});
            while (rows.next()) {
                profile.brkrID = rows.value("Id").toInt();
                Logger::log(QStringLiteral("Id = %1 : BrkrProfileName = %2")
                                .arg(profile.brkrID)
                                .arg(rows.value("BrkrProfileName").toString()));
            }
        }
        run(QStringLiteral("insert into BrokersInGroup (BrokerId, GroupId) values (?,?); "), {profile.brkrID, groupId});
        transaction.commit();
        return true;
    } catch (const DbError& e) {
        Logger::log(e.message());
        // The id may already have been overwritten when the link insert or the commit fails.
        // Restoring it keeps the caller's object from carrying the id of a row that was not kept.
        profile.brkrID = previousId;
        return false;
    }
}

// Finds the row by brkrID and writes every column in brokerColumns(), so the profile passed in
// must be complete, passwords included. An id that matches no row is no database error and also
// gives true.
bool BrokerInfoDB::updateBroker(const BrokerProfileObject& profile) {
    Logger::log(QString());
    QVariantList values = profileValues(profile);
    values << profile.brkrID;
    try {
        run(updateBrokerSql(), values);
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    handleOptimizeDB();
    return true;
}

// Nothing is returned both for an unknown name and for a failed query; lastError() tells them
// apart. A password that cannot be read does not prevent the result.
std::optional<BrokerProfileObject> BrokerInfoDB::getBroker(const QString& profileName) {
    Logger::log(QString());
    std::optional<BrokerProfileObject> result;
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Brokers where BrkrProfileName=?; "), {profileName});
        while (rows.next()) {
            Logger::log(QStringLiteral("BrkrProfileName = ") + rows.value("BrkrProfileName").toString());
            result = readProfile(rows);
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return result;
}

int BrokerInfoDB::getBrokerId(const QString& profileName) {
    Logger::log(QString());
    int id = -1;
    try {
        // SQLite accepts "==" as another spelling of "=".
        QSqlQuery rows = run(QStringLiteral("select Id from Brokers where BrkrProfileName==?; "), {profileName});
        while (rows.next()) {
            id = rows.value("Id").toInt();
            Logger::log(QStringLiteral("brkrName='") + profileName + QStringLiteral("' : Id='") + QString::number(id) +
                        QStringLiteral("'"));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
        // Kept apart from -1, so that a failed query is not taken for "no such profile".
        return LOOKUP_FAILED;
    }
    return id;
}

QList<BrokerProfileObject> BrokerInfoDB::getBrokersInGroup(const QString& groupName) {
    Logger::log(QString());
    QList<BrokerProfileObject> list;
    try {
        const int groupId = getGroupId(groupName);
        // getGroupId() catches its own database errors, so a failure shows only in this value and
        // not in the catch block below.
        if (groupId == LOOKUP_FAILED)
            return list;
        // The columns of Brokers come first in the joined row. Looking a column up by name takes
        // the first match, so readProfile() gets the profile's own values even where both tables
        // use the same name.
        QSqlQuery rows = run(QStringLiteral("select * from Brokers JOIN BrokersInGroup ON "
                                            "Brokers.Id=BrokersInGroup.BrokerId where BrokersInGroup.GroupId=?; "),
                             {groupId});
        while (rows.next()) {
            Logger::log(QStringLiteral("BrkrProfileName = ") + rows.value("BrkrProfileName").toString());
            list.append(readProfile(rows));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return list;
}

// Counts over the same join that getBrokersInGroup() reads, so a link without a profile is not
// counted and the two agree. A failed query gives 0, just like an empty group.
int BrokerInfoDB::getCountOfBrokersInGroup(const QString& groupName) {
    Logger::log(QString());
    try {
        const int groupId = getGroupId(groupName);
        if (groupId == LOOKUP_FAILED)
            return 0;
        QSqlQuery rows = run(QStringLiteral("select count(*) from Brokers JOIN BrokersInGroup ON "
                                            "Brokers.Id=BrokersInGroup.BrokerId where BrokersInGroup.GroupId=?"),
                             {groupId});
        int count = 0;
        // count(*) without grouping yields exactly one row, so the loop runs once.
        while (rows.next()) {
            count = rows.value(0).toInt();
            Logger::log(QStringLiteral("{1} Count = %1").arg(count));
        }
        return count;
    } catch (const DbError& e) {
        Logger::log(e.message());
        return 0;
    }
}

// Measures in QString units (UTF-16), so a character outside the basic plane counts as two. The
// result is 0 when there are no profiles or the query fails.
int BrokerInfoDB::getLongestBrokerNameLength() {
    Logger::log(QString());
    int longest = 0;
    try {
        QSqlQuery rows = run(QStringLiteral("select BrkrProfileName from Brokers; "));
        while (rows.next()) {
            const QString name = rows.value("BrkrProfileName").toString();
            Logger::log(QStringLiteral("BrkrProfileName = ") + name);
            longest = std::max(longest, int(name.size()));
        }
        Logger::log(QStringLiteral("getLongestBrokerNameLength() : len=%1").arg(longest));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return longest;
}

// Removes the rows that refer to the profile before the profile itself, so no statement leaves a
// reference to a missing broker. The single transaction keeps a failure halfway from removing only
// the favourites or links.
bool BrokerInfoDB::deleteBroker(int brokerId) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        run(QStringLiteral("delete from BrokersInGroup where BrokerId=?; "), {brokerId});
        run(QStringLiteral("delete from Favorites where BrokerId=?; "), {brokerId});
        run(QStringLiteral("delete from DiscoveredTopics where BrokerId=?; "), {brokerId});
        run(QStringLiteral("delete from Brokers where Id=?; "), {brokerId});
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    // Placed after the try block on purpose: the Transaction object has ended there, and VACUUM
    // could not run within it.
    handleOptimizeDB();
    return true;
}

// The row is found by brkrID and the old name plays no part; the profile must already carry the
// new name. Group links, favourites and topics refer to the id, so they stay attached.
bool BrokerInfoDB::renameBroker(const QString&, const BrokerProfileObject& profile) {
    Logger::log(QString());
    try {
        run(QStringLiteral("update Brokers  set BrkrProfileName=? where Id=?; "),
            {profile.brkrProfileName, profile.brkrID});
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    handleOptimizeDB();
    // Reads the row back for the log only; an error here leaves the result true, because the
    // rename is already stored.
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Brokers where Id=?; "), {profile.brkrID});
        while (rows.next())
            Logger::log(QStringLiteral("Id = %1 : Name = %2")
                            .arg(rows.value("Id").toInt())
                            .arg(rows.value("BrkrProfileName").toString()));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return true;
}

// Creates the target group when it does not exist. The creation and the move share one
// transaction, so a failed move leaves no new empty group behind.
bool BrokerInfoDB::moveBrokerToNewGroup(const BrokerProfileObject& profile, const QString&, const QString& groupName) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        // idOfGroup() is used because its errors throw. getGroupId() would give -2, which passes
        // the test for -1 and would be written as a group id.
        int groupId = idOfGroup(groupName, QStringLiteral("New Group Id = "));
        if (groupId == -1)
            groupId = insertGroup(groupName, QStringLiteral("New Id = "));
        run(QStringLiteral("update BrokersInGroup set GroupId=? where BrokerId=?; "), {groupId, profile.brkrID});
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    handleOptimizeDB();
    return true;
}

// Moves all links of one group in a single update; the old group itself remains, now empty. With
// an old id of 3 and a new id of 7, each link with GroupId 3 gets 7.
bool BrokerInfoDB::moveBrokersToNewGroup(const QString& oldGroupName, const QString& newGroupName) {
    Logger::log(QString());
    try {
        Transaction transaction(conn);
        const int oldId = idOfGroup(oldGroupName, QStringLiteral("Old Id = "));
        int newId = idOfGroup(newGroupName, QStringLiteral("New Id = "));
        // A missing target group is created first, so that the links have an id to point to.
        if (newId == -1)
            newId = insertGroup(newGroupName, QStringLiteral("New Id = "));
        run(QStringLiteral("update BrokersInGroup set GroupId=? where GroupId=?; "), {newId, oldId});
        transaction.commit();
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    handleOptimizeDB();
    return true;
}
