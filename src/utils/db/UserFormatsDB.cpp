/*
 * Creates the user-formats SQLite file and brings older files up to the current set of tables and
 * columns. createNewDB and checkForMissingColumns each open the connection, do their work, turn an
 * exception into false through fail, and close again. Their statements go through run, which
 * insists on an open connection. The upgrade compares the file with the schema, collects the
 * statements it lacks and runs them in one transaction.
 */
#include "utils/db/UserFormatsDB.h"

#include "db/SqlError.h"
#include "db/SqlStatement.h"
#include "db/SqlTransaction.h"
#include "utils/db/UserFormatsSchema.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/OwnerOnlyFiles.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

#include <atomic>
#include <stdexcept>

namespace {
// Gives each object a connection name of its own; Qt would replace an existing connection if a
// name were used again.
std::atomic<int> connectionCounter{0};

void log(const char* method, const QString& text = QString()) {
    Logger::log(QLatin1String(UserFormatsDB::MY_NAME), QLatin1String(method), text);
}
} // namespace

UserFormatsDB::UserFormatsDB(const QString& settingsDirectory) : settingsDirectory(settingsDirectory) {
    log("<init>");
    const LanguageBundle::Ptr labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw std::runtime_error("The SQLite database driver (QSQLITE) is not available.");
    connectionName_ = QStringLiteral("UserFormatsDB-%1").arg(connectionCounter.fetch_add(1) + 1);
    dbURL = getDBPathAndName();
    log("<init>", QStringLiteral("dbURL=") + dbURL);
    // Codes and labels are parallel arrays joined by index, so an entry added to one needs its
    // partner at the same position in the other.
    for (std::size_t i = 0; i < FormatColumnConstants::TYPE_CHOICE_CODES.size(); ++i)
        fieldTypes.append(
            StringIntObject(labels->getString(QLatin1String(FormatColumnConstants::TYPE_CHOICE_LABELS[i])),
                            FormatColumnConstants::TYPE_CHOICE_CODES[i]));
}

UserFormatsDB::~UserFormatsDB() {
    if (conn.isValid())
        conn.close();
    // Drops this object's reference to the connection first, because Qt warns about a connection
    // still in use when removeDatabase is called. The name is not registered at all if openDB
    // never ran.
    conn = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

QString UserFormatsDB::getDBPathAndName() const {
    return settingsDirectory + QLatin1Char('/') + QLatin1String(USER_FORMATS_DB_NAME);
}

bool UserFormatsDB::openDB() {
    log("openDB", QStringLiteral("openDB"));
    if (!conn.isValid())
        conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    // A new database name and new connect options take effect on opening, so a connection still
    // open is closed first.
    if (conn.isOpen())
        conn.close();
    // The file SQLite would make is made private first.
    if (!QFileInfo::exists(dbURL))
        OwnerOnlyFiles::createFile(dbURL);
    conn.setDatabaseName(dbURL);
    // SQLite has no per-statement timeout; waiting for another connection's lock is what a statement hangs on.
    conn.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(QUERY_TIMEOUT_SECONDS * 1000));
    if (!conn.open())
        throw std::runtime_error(conn.lastError().text().toStdString());
    return true;
}

void UserFormatsDB::closeDB() {
    log("closeDB", QStringLiteral("closeDB()"));
    // Closing leaves conn valid, so the next openDB reuses the registered connection instead of
    // adding another.
    if (conn.isValid() && conn.isOpen())
        conn.close();
}

void UserFormatsDB::requireOpen() const {
    if (!conn.isValid() || !conn.isOpen())
        throw SqlError(QStringLiteral("The user-formats database is not open: ") + dbURL);
}

QSqlQuery UserFormatsDB::run(const QString& sql, const QVariantList& values) {
    requireOpen();
    return SqlStatement::run(conn, sql, values);
}

// Keeps the reason for getLastError. It stays there until an operation succeeds or another one
// fails.
void UserFormatsDB::fail(const char* method, const std::exception& error) {
    lastError_ = QString::fromStdString(error.what());
    log(method, QStringLiteral("Error: ") + lastError_);
}

void UserFormatsDB::handleOptimizeDB() {
    log("handleOptimizeDB");
    try {
        run(QStringLiteral("VACUUM"));
    } catch (const std::exception& e) {
        // A failed compaction is logged but does not go to lastError_, as the work done before it
        // has already been committed.
        log("handleOptimizeDB", QStringLiteral("Error: ") + QString::fromStdString(e.what()));
    }
}

bool UserFormatsDB::createNewDB() {
    log("createNewDB", QStringLiteral("Creating new DB: ") + dbURL);
    bool ok = false;
    try {
        // SQLite creates a missing file but not a missing directory, so the path has to exist
        // before openDB.
        if (!QDir().mkpath(settingsDirectory))
            throw std::runtime_error("Cannot create the directory " + settingsDirectory.toStdString());
        openDB();
        createTables();
        succeed();
        ok = true;
    } catch (const std::exception& e) {
        fail("createNewDB", e);
    }
    // Placed after the catch block so that the connection is closed on failure as well.
    closeDB();
    return ok;
}

void UserFormatsDB::createTables() {
    // One transaction: a file is either made whole or left without tables for the next start to make.
    SqlTransaction transaction(conn);
    for (const UserFormatsSchema::Table& table : UserFormatsSchema::TABLES)
        run(QLatin1String(table.create));
    transaction.commit();
}

bool UserFormatsDB::checkForMissingColumns() {
    log("checkForMissingColumns");
    bool ok = false;
    try {
        openDB();
        upgradeTables();
        succeed();
        ok = true;
    } catch (const std::exception& e) {
        fail("checkForMissingColumns", e);
    }
    closeDB();
    return ok;
}

QStringList UserFormatsDB::columnsOf(const char* table) {
    QSqlQuery query = run(QStringLiteral("SELECT name FROM pragma_table_info(?); "), {QLatin1String(table)});
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Each table is looked at on its own, so a file an earlier version left half upgraded gets exactly what it
// lacks; the old type codes are renumbered only together with adding DisplayType to the fixed-width fields.
UserFormatsDB::UpgradePlan UserFormatsDB::planUpgrade() {
    using namespace UserFormatsSchema;
    UpgradePlan plan;
    QHash<QString, QStringList> columns;
    for (const Table& table : TABLES) {
        columns[QLatin1String(table.name)] = columnsOf(table.name);
        // A missing table is planned as a whole create statement, and its empty column list keeps
        // it out of the column checks below.
        if (columns[QLatin1String(table.name)].isEmpty())
            plan.statements << QLatin1String(table.create);
    }
    // Plans an ALTER TABLE for each existing table that lacks the column. It changes just the
    // plan, so the columns map goes on describing the file as it was read.
    const auto addWhereMissing = [&](const auto& tables, const char* column, const char* addition) {
        for (const char* table : tables) {
            const QStringList& have = columns[QLatin1String(table)];
            const bool missing = !have.isEmpty() && !have.contains(QLatin1String(column));
            log("checkForMissingColumns", QStringLiteral("%1.%2 count=%3").arg(table, column).arg(missing ? 0 : 1));
            if (missing)
                plan.statements << QStringLiteral("ALTER TABLE ") + QLatin1String(table) + QLatin1String(addition);
        }
    };
    addWhereMissing(FORMAT_TABLES, CONVERT_TO_ASCII_COLUMN, ADD_CONVERT_TO_ASCII);
    addWhereMissing(COLUMN_TABLES, DISPLAY_TYPE_COLUMN, ADD_DISPLAY_TYPE);
    const QStringList& fixedWidthFields = columns[QLatin1String(COLUMN_TABLES[0])];
    // True just when the fixed-width table exists without DisplayType. Once the upgrade has added
    // that column the test fails, so codes already renumbered are not renumbered again.
    plan.renumberOldTypes =
        !fixedWidthFields.isEmpty() && !fixedWidthFields.contains(QLatin1String(DISPLAY_TYPE_COLUMN));
    addWhereMissing(FORMAT_TABLES, REMOVE_FIRST_ROW_COLUMN, ADD_REMOVE_FIRST_ROW);
    return plan;
}

void UserFormatsDB::upgradeTables() {
    // This first look is taken outside the transaction, so a file that is already up to date is
    // not locked for writing.
    if (planUpgrade().statements.isEmpty()) {
        log("checkForMissingColumns", QStringLiteral("Nothing to upgrade."));
        return;
    }
    SqlTransaction transaction(conn);
    // Planned again under the write lock: another start-up may have upgraded the file meanwhile.
    const UpgradePlan plan = planUpgrade();
    // The plan may be empty by now if another process did the upgrade; the loop then runs nothing.
    for (const QString& statement : plan.statements)
        run(statement);
    // The updates run one after another on the same rows, so the order of the codes matters: with
    // pairs 1 to 2 and then 2 to 3, a row holding 1 would end up as 3.
    if (plan.renumberOldTypes)
        for (const UserFormatsSchema::Renumbering& code : UserFormatsSchema::OLD_TYPE_CODES)
            run(QStringLiteral("UPDATE FixedWidth_Column SET Type=? WHERE Type=? ;"), {code.to, code.from});
    transaction.commit();
    log("checkForMissingColumns", QStringLiteral("Upgraded: ") + plan.statements.join(QLatin1Char(' ')));
    // Has to follow the commit, because SQLite refuses VACUUM inside a transaction.
    handleOptimizeDB();
}
