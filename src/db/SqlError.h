#pragma once

#include <QSqlError>
#include <QString>

#include <stdexcept>

// A database error inside an operation of a store; the operation catches it, logs it and turns it into its
// failure value.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QSqlError& error)
        : std::runtime_error(error.text().toStdString()), cause(error.databaseText()) {}
    explicit SqlError(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
    QString cause;
};
