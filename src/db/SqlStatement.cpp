/*
 * Runs one SQL text and returns the executed query, or throws with the query's error.
 */
#include "db/SqlStatement.h"

#include "db/SqlError.h"

#include <QSqlError>

QSqlQuery SqlStatement::run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else if (query.prepare(sql)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    // A failed prepare leaves ok false and so throws here too.
    if (!ok)
        throw SqlError(query.lastError());
    return query;
}
