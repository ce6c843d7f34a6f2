/*
 * Gives a test its own named Qt connection to an SQLite file, opened in the constructor and
 * unregistered in the destructor. Statements go through runQuery, which turns an SqlError into a
 * warning and false, so the readers answer a failed statement with an empty result. A test that
 * must tell failure from no rows has to use exec or watch the warnings.
 */
#include "support/SqliteProbe.h"

#include "db/SqlError.h"
#include "db/SqlStatement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <atomic>

namespace tolvex::test {

namespace {
// Qt's connection names are global, and adding one under a name in use replaces the older
// connection; the counter keeps probes apart.
std::atomic<int> probeCounter{0};

// Runs the statement as the stores do; a failure becomes a test warning instead of an exception.
bool runQuery(const QSqlDatabase& db, QSqlQuery& query, const QString& sql, const QVariantList& values) {
    try {
        query = SqlStatement::run(db, sql, values);
        return true;
    } catch (const SqlError& e) {
        qWarning().noquote() << "probe statement failed:" << sql << "->" << e.message();
        return false;
    }
}
} // namespace

SqliteProbe::SqliteProbe(const QString& path) : name(QStringLiteral("probe-%1").arg(++probeCounter)) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    db.open();
}

SqliteProbe::~SqliteProbe() {
    db.close();
    // removeDatabase warns while a QSqlDatabase still refers to the connection, so the member is
    // reset first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool SqliteProbe::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    return runQuery(db, query, sql, values);
}

QList<QVariantMap> SqliteProbe::rows(const QString& sql, const QVariantList& values) {
    QList<QVariantMap> out;
    QSqlQuery query(db);
    if (!runQuery(db, query, sql, values))
        return out;
    while (query.next()) {
        QVariantMap row;
        const QSqlRecord record = query.record();
        // Columns sharing a name collapse into one entry, the rightmost winning: "select 1 as a, 2
        // as a" gives a=2. Use aliases in joins.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i));
        out.append(row);
    }
    return out;
}

QVariant SqliteProbe::scalar(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    // A failed statement and an empty result both give an invalid QVariant.
    if (!runQuery(db, query, sql, values) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList SqliteProbe::tables() {
    QStringList names;
    for (const QVariantMap& row :
         rows(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite_%' "
                             "order by name")))
        names << row.value("name").toString();
    return names;
}

} // namespace tolvex::test
