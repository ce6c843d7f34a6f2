// Group operations of BrokerInfoDB.
#include "db/BrokerInfoDB.h"

#include "db/BrokerInfoDBPrivate.h"
#include "utils/handlers/Logger.h"

#include <QSqlQuery>

using brokerdb::DbError;

namespace {
void logGroupRow(const QSqlQuery& rows) {
    Logger::log(QStringLiteral("BrokerInfoDB"), QStringLiteral("getGroups"),
                QStringLiteral("Id = %1 : Name = %2").arg(rows.value("Id").toInt()).arg(rows.value("Name").toString()));
}
} // namespace

// Gives -1 when no group has the name. Unlike getGroupId() it lets a DbError through, so a caller
// inside a transaction abandons its work instead of going on with a failure code as if it were an
// id.
int BrokerInfoDB::idOfGroup(const QString& name, const QString& logLabel) {
    int id = -1;
    QSqlQuery rows = run(QStringLiteral("select Id from Groups where Name=?; "), {name});
    while (rows.next()) {
        id = rows.value("Id").toInt();
        Logger::log(logLabel + QString::number(id));
    }
    return id;
}

// Looks the new row up by name to learn the id the database gave it. Errors pass to the caller,
// whose transaction covers the insert.
int BrokerInfoDB::insertGroup(const QString& name, const QString& logLabel) {
    run(QStringLiteral("insert into Groups (Name) values (?); "), {name});
    return idOfGroup(name, logLabel);
}

// A refused insert throws before the select, so the result stays empty. Otherwise it carries the
// name and id as the table holds them.
std::optional<StringIntObject> BrokerInfoDB::addGroup(const QString& name) {
    Logger::log(QString());
    std::optional<StringIntObject> result;
    try {
        run(QStringLiteral("insert into Groups (Name) values (?); "), {name});
        QSqlQuery rows = run(QStringLiteral("select * from Groups where Name=?; "), {name});
        while (rows.next()) {
            Logger::log(
                QStringLiteral("Id = %1 : Name = %2").arg(rows.value("Id").toInt()).arg(rows.value("Name").toString()));
            result = StringIntObject(rows.value("Name").toString(), rows.value("Id").toInt());
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return result;
}

// An empty list stands both for a table without groups and for a failed query; lastError() tells
// them apart.
QList<StringIntObject> BrokerInfoDB::getGroups() {
    Logger::log(QString());
    QList<StringIntObject> groups;
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Groups"));
        while (rows.next()) {
            logGroupRow(rows);
            groups.append(StringIntObject(rows.value("Name").toString(), rows.value("Id").toInt()));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    return groups;
}

// Three outcomes: the group's id, -1 when there is no such group, and LOOKUP_FAILED (-2) when the
// query failed. Callers have to test for the last one before using the value as an id.
int BrokerInfoDB::getGroupId(const QString& name) {
    Logger::log(QString());
    int id = -1;
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Groups where Name=?; "), {name});
        while (rows.next()) {
            id = rows.value("Id").toInt();
            Logger::log(QStringLiteral("Id = %1 : Name = %2").arg(id).arg(rows.value("Name").toString()));
        }
    } catch (const DbError& e) {
        Logger::log(e.message());
        return LOOKUP_FAILED;
    }
    return id;
}

// Deleting a name that does not exist is no database error, so that also gives true.
bool BrokerInfoDB::deleteGroup(const QString& name) {
    Logger::log(QString());
    try {
        run(QStringLiteral("delete from Groups where Name=?; "), {name});
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    handleOptimizeDB();
    return true;
}

// Profiles are linked to a group by its id in BrokersInGroup, so they stay in the group under its
// new name.
bool BrokerInfoDB::renameGroup(const QString& oldName, const QString& newName) {
    Logger::log(QString());
    try {
        run(QStringLiteral("update Groups set Name=? where Name=?; "), {newName, oldName});
    } catch (const DbError& e) {
        Logger::log(e.message());
        return false;
    }
    // This read serves the log only. It has its own try block so that a failure here does not turn
    // a completed rename into false, and its query is gone before the VACUUM.
    try {
        QSqlQuery rows = run(QStringLiteral("select * from Groups where Name=?; "), {newName});
        while (rows.next())
            Logger::log(
                QStringLiteral("Id = %1 : Name = %2").arg(rows.value("Id").toInt()).arg(rows.value("Name").toString()));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
    handleOptimizeDB();
    return true;
}
