#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace tolvex::test {

// A connection of its own to an SQLite file, for tests that build fixture files or check what a
// component wrote, independently of the component's own reading code.
class SqliteProbe {
public:
    explicit SqliteProbe(const QString& path);
    ~SqliteProbe();
    SqliteProbe(const SqliteProbe&) = delete;
    SqliteProbe& operator=(const SqliteProbe&) = delete;

    bool isOpen() const { return db.isOpen(); }
    // Runs one statement; false (and a test warning with the error) when it fails.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Every result row, column name to value.
    QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {});
    // The first column of the first row.
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // The names of the user tables, sorted.
    QStringList tables();

private:
    QString name;
    QSqlDatabase db;
};

} // namespace tolvex::test
