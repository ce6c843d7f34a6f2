/*
 * Ties a SQLite write transaction to the lifetime of an object.
 */
#include "db/SqlTransaction.h"

#include "db/SqlError.h"

#include <QSqlQuery>

SqlTransaction::SqlTransaction(QSqlDatabase& db) : db(db) {
    QSqlQuery begin(db);
    // Sent as text because QSqlDatabase::transaction() issues a plain BEGIN, which takes no write
    // lock yet.
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw SqlError(begin.lastError());
}

SqlTransaction::~SqlTransaction() {
    if (!committed_)
        db.rollback();
}

void SqlTransaction::commit() {
    if (!db.commit())
        throw SqlError(db.lastError());
    committed_ = true;
}
