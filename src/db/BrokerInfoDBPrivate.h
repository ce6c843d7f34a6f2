#pragma once

// Shared by the source files of BrokerInfoDB only.

#include "db/BrokerInfoDB.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <stdexcept>

namespace brokerdb {

// A database error inside an operation; caught by the operation, logged, turned into its failure value.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QSqlError& error)
        : std::runtime_error(error.text().toStdString()), cause(error.databaseText()) {}
    explicit DbError(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
    QString cause;
};

} // namespace brokerdb

// All statements between construction and commit() take effect together or not at all. The write lock
// is taken at the start, where the busy timeout waits for other connections; a transaction that reads
// first and then wants to write while another connection commits is refused by SQLite at once.
class BrokerInfoDB::Transaction {
public:
    explicit Transaction(QSqlDatabase& db) : db(db) {
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw brokerdb::DbError(begin.lastError());
    }
    ~Transaction() {
        if (!committed)
            db.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        if (!db.commit())
            throw brokerdb::DbError(db.lastError());
        committed = true;
    }

private:
    QSqlDatabase& db;
    bool committed = false;
};
