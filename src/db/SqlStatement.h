#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// One statement run on a connection, forward only; values are bound to its positional "?" marks in order,
// never written into the text.
class SqlStatement {
public:
    SqlStatement() = delete;

    // Throws SqlError when the statement cannot be prepared or run.
    static QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
};
