/*
 * Sets up the named SQLite connection of the broker database, opens and closes it, creates the
 * tables and adds a column that an older file lacks. Opening checks the file first and settles
 * whether the connection is read-only; statements then go through run(), which keeps SQLite's
 * error text and passes the exception on. The connection must be open before other operations use
 * it. createNewDB() and checkForMissingTimeZoneColumn() open it themselves and leave it closed.
 */
#include "db/BrokerInfoDB.h"

#include "db/BrokerInfoDBPrivate.h"
#include "db/BrokerSchema.h"
#include "db/BrokerStoreCheck.h"
#include "db/SqlStatement.h"
#include "preferences/UserPreferences.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/OwnerOnlyFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

using brokerdb::DbError;

namespace {
// Qt keeps connections in a process-wide registry by name, so two objects with the same name would
// replace each other's connection. The counter is atomic because objects may be made on different
// threads.
std::atomic<int> connectionCounter{0};
} // namespace

BrokerInfoDB::BrokerInfoDB() {
    Logger::log(QString());
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw std::runtime_error("The SQLite database driver (QSQLITE) is not available.");
    // fetch_add gives the value before the addition, so the first object is "BrokerInfoDB-1".
    connectionName_ = QStringLiteral("BrokerInfoDB-%1").arg(connectionCounter.fetch_add(1) + 1);
    // The qualified call says openly that no override takes part: a virtual call in a constructor
    // cannot reach a derived class.
    dbURL = BrokerInfoDB::getDBPathAndName();
    Logger::log(QStringLiteral("dbURL=") + dbURL);
}

BrokerInfoDB::~BrokerInfoDB() {
    if (conn.isValid())
        conn.close();
    // Drops this object's handle before the name is removed; Qt warns that a connection is still
    // in use when a QSqlDatabase copy is alive at that point.
    conn = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

QString BrokerInfoDB::getDBPathAndName() {
    return UserPreferences().getSettingsDirectory() + QLatin1Char('/') + QLatin1String(DB_FILE_NAME);
}

// An open connection is kept as it is, without another file check. After closeDB() the registered
// connection is reused, but the check, the read-only flag and the options are worked out again.
bool BrokerInfoDB::openDB() {
    Logger::log(QStringLiteral("openDB()"));
    if (!conn.isValid())
        conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    if (conn.isOpen())
        return true;
    const BrokerStoreCheck::Problem problem = BrokerStoreCheck::check(dbURL, false);
    if (!BrokerStoreCheck::canOpen(problem))
        throw BrokerStoreUnusable(problem, dbURL);
    // The file SQLite would make is made private first.
    if (problem == BrokerStoreCheck::Problem::Missing)
        OwnerOnlyFiles::createFile(dbURL);
    readOnly_ = problem == BrokerStoreCheck::Problem::ReadOnly;
    conn.setDatabaseName(dbURL);
    // SQLite has no per-statement timeout; waiting for another writer's lock is what a statement can hang on.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(QUERY_TIMEOUT_SECONDS * 1000);
    if (readOnly_)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    conn.setConnectOptions(options);
    if (!conn.open())
        throw std::runtime_error(conn.lastError().text().toStdString());
    return true;
}

void BrokerInfoDB::closeDB() {
    Logger::log(QStringLiteral("closeDB()"));
    if (conn.isValid() && conn.isOpen())
        conn.close();
}

// Clears the old error first, so lastError() speaks of this statement alone. SQLite's own text in
// cause is preferred, with the general message as fallback; the exception still travels on to the
// calling operation.
QSqlQuery BrokerInfoDB::run(const QString& sql, const QVariantList& values) {
    lastError_.clear();
    try {
        return SqlStatement::run(conn, sql, values);
    } catch (const DbError& e) {
        lastError_ = e.cause.isEmpty() ? e.message() : e.cause;
        throw;
    }
}

void BrokerInfoDB::runDdl(const QString& sql) {
    run(sql);
}

void BrokerInfoDB::createNewDB() {
    Logger::log(QString());
    Logger::log(QStringLiteral("Creating new DB: ") + dbURL);
    // SQLite creates a missing file but no missing directories.
    QDir().mkpath(QFileInfo(dbURL).absolutePath());
    try {
        // What openDB() throws ends the whole creation here, whereas each table method catches its
        // own DbError, so one table that fails does not stop the next ones.
        openDB();
        createGroupTable();
        createBrokersTable();
        createBrokersInGroupTable();
        createFavoritesTable();
        createDiscoveredTopicsTable();
    } catch (const std::exception& e) {
        Logger::log(QString::fromStdString(e.what()));
    }
    closeDB();
}

void BrokerInfoDB::createGroupTable() {
    Logger::log(QString());
    try {
        runDdl(QLatin1String(BrokerSchema::GROUPS_TABLE));
        // Reached only when the table was created, because a failed statement throws past it.
        run(QStringLiteral("insert into Groups (Name) values ('default')"));
        QSqlQuery rows = run(QStringLiteral("select * from Groups"));
        while (rows.next())
            Logger::log(
                QStringLiteral("id = %1 : Name = %2").arg(rows.value("Id").toInt()).arg(rows.value("Name").toString()));
    } catch (const DbError& e) {
        Logger::log(QStringLiteral("Error: ") + e.message());
        Logger::log(QStringLiteral("getCause()=") + e.cause);
    }
}

void BrokerInfoDB::createBrokersTable() {
    Logger::log(QString());
    try {
        runDdl(QLatin1String(BrokerSchema::BROKERS_TABLE));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
}

void BrokerInfoDB::createBrokersInGroupTable() {
    Logger::log(QString());
    try {
        runDdl(QLatin1String(BrokerSchema::BROKERS_IN_GROUP_TABLE));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
}

void BrokerInfoDB::createFavoritesTable() {
    Logger::log(QString());
    try {
        runDdl(QLatin1String(BrokerSchema::FAVORITES_TABLE));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
}

void BrokerInfoDB::createDiscoveredTopicsTable() {
    Logger::log(QString());
    try {
        runDdl(QLatin1String(BrokerSchema::DISCOVERED_TOPICS_TABLE));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
}

void BrokerInfoDB::checkForMissingTimeZoneColumn() {
    Logger::log(QString());
    try {
        openDB();
        // Asks the driver for the table's actual columns, so a file that already has the column is
        // left unchanged and the check can run repeatedly.
        if (conn.record(QStringLiteral("Brokers")).contains(QStringLiteral("TimeZone"))) {
            Logger::log(QStringLiteral("Column name of 'TimeZone' does exist."));
        } else {
            Logger::log(QStringLiteral("Column name of 'TimeZone' does not exist."));
            runDdl(QLatin1String(BrokerSchema::ADD_TIME_ZONE_COLUMN));
            Logger::log(QStringLiteral("Added missing column 'TimeZone'."));
            handleOptimizeDB();
        }
    } catch (const std::exception& e) {
        Logger::log(QString::fromStdString(e.what()));
    }
    closeDB();
}

// SQLite refuses VACUUM inside a transaction or while another statement is running, so callers
// reach this after their Transaction and queries have gone out of scope. A failure is only logged,
// since the change before it is already stored.
void BrokerInfoDB::handleOptimizeDB() {
    Logger::log(QStringLiteral("handleOptimizingTable()"));
    try {
        run(QStringLiteral("VACUUM"));
    } catch (const DbError& e) {
        Logger::log(e.message());
    }
}
