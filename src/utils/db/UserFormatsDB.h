#pragma once

#include "utils/objects/StringIntObject.h"
#include "utils/objects/format/CSVFIXColumnObject.h"
#include "utils/objects/format/CSVFIXFormatObject.h"
#include "utils/objects/format/FixedWidthColumnObject.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <functional>

class QSqlQuery;

// Access object of the user-formats database "UserFormats.db" in a settings directory: the fixed-width,
// CSV and FIX formats with their fields and columns. Each object owns one named SQLite connection, opened
// by openDB and used from one thread. Every operation but openDB catches its database failures: it logs
// them, keeps the reason for getLastError and returns its failure value (false, 0, the rows read so far).
// Saving columns, deleting a format and the upgrade each run in one transaction, so a failure leaves the
// file as it was.
class UserFormatsDB {
public:
    static constexpr const char* MY_NAME = "UserFormatsDB";
    static constexpr const char* USER_FORMATS_DB_NAME = "UserFormats.db";
    static constexpr int QUERY_TIMEOUT_SECONDS = 30;

    // Opens no connection. Throws std::runtime_error when the SQLite driver is not available.
    explicit UserFormatsDB(const QString& settingsDirectory);
    ~UserFormatsDB();
    UserFormatsDB(const UserFormatsDB&) = delete;
    UserFormatsDB& operator=(const UserFormatsDB&) = delete;

    // Adding sets the record's id to the new row's Id; a name the table already holds is refused.
    bool addCSVFormat(CSVFIXFormatObject& format);
    bool addFIXFormat(CSVFIXFormatObject& format);
    bool addFixedWidthFormat(FixedWidthFormatObject& format);

    // Adds the columns an older version did not write, each once; opens and closes its own connection.
    // False when the file could not be opened or upgraded (it is then left as it was).
    bool checkForMissingColumns();
    void closeDB();
    // Creates the settings directory when missing and the six tables; opens and closes its own connection.
    bool createNewDB();

    // Removes the format and its columns together.
    bool deleteCSVFormat(const CSVFIXFormatObject& format);
    bool deleteFIXFormat(const CSVFIXFormatObject& format);
    bool deleteFixedWidthFormat(const FixedWidthFormatObject& format);

    // The type choice list (Double, Float, Integer, Long, Short, String): the same list on every call.
    const QList<StringIntObject>& getAllFieldTypes() const { return fieldTypes; }

    // Formats by name; CSV and FIX columns in the order they were saved; fixed-width fields by start.
    QList<CSVFIXColumnObject> getCSVColumns(int formatId);
    int getCSVFormatCount();
    QList<CSVFIXFormatObject> getCSVFormats();
    QString getDBPathAndName() const;
    QList<CSVFIXColumnObject> getFIXColumns(int formatId);
    int getFIXFormatCount();
    QList<CSVFIXFormatObject> getFIXFormats();
    QList<FixedWidthColumnObject> getFixedWidthColumns(int formatId);
    int getFixedWidthFormatCount();
    QList<FixedWidthFormatObject> getFixedWidthFormats();

    // Throws std::runtime_error when the file cannot be opened.
    bool openDB();

    // Replace the format's columns with the list, in list order. A CSV or FIX column name is unique over
    // all formats of its kind: a list repeating a name, or using one another format holds, is refused
    // before anything changes.
    bool saveCSVColumnsForAFormat(int formatId, const QList<CSVFIXColumnObject>& columns);
    bool saveFIXColumnsForAFormat(int formatId, const QList<CSVFIXColumnObject>& columns);
    bool saveFixedWidthColumnsForAFormat(int formatId, const QList<FixedWidthColumnObject>& columns);

    bool updateCSVFormat(const CSVFIXFormatObject& format);
    bool updateFIXFormat(const CSVFIXFormatObject& format);
    bool updateFixedWidthFormat(const FixedWidthFormatObject& format);

    // Why the last operation failed, fit to show the user; empty after an operation that succeeded.
    const QString& getLastError() const { return lastError_; }
    const QString& getConnectionName() const { return connectionName_; }

private:
    // The two tables of the CSV or the FIX kind.
    struct DelimitedKind {
        const char* formatTable;
        const char* columnTable;
    };
    static const DelimitedKind CSV_KIND;
    static const DelimitedKind FIX_KIND;

    bool addDelimitedFormat(const DelimitedKind& kind, CSVFIXFormatObject& format, const char* method);
    bool updateDelimitedFormat(const DelimitedKind& kind, const CSVFIXFormatObject& format, const char* method);
    bool deleteFormat(const char* formatTable, const char* columnTable, int id, const char* method);
    QList<CSVFIXColumnObject> getDelimitedColumns(const DelimitedKind& kind, int formatId, const char* method);
    QList<CSVFIXFormatObject> getDelimitedFormats(const DelimitedKind& kind, const char* method);
    bool saveDelimitedColumns(const DelimitedKind& kind, int formatId, const QList<CSVFIXColumnObject>& columns,
                              const char* method);
    // Deletes the format's column rows and inserts the given ones, in one transaction; throws SqlError.
    void replaceColumns(const char* columnTable, const char* nameColumn, int formatId, const QString& insert,
                        const QList<QVariantList>& rows, const char* method);
    int countRows(const char* table, const char* method);

    // Refusals before a write, with the reason in the user's language; throw SqlError.
    void refuseTakenFormatName(const char* formatTable, const QString& name, int ownId);
    void refuseRepeatedColumnNames(const DelimitedKind& kind, int formatId, const QList<CSVFIXColumnObject>& columns);
    // Inserts a format row unless its name is taken, and sets id to the new row's Id.
    void insertFormat(const char* formatTable, const QString& insert, const QVariantList& values, const QString& name,
                      int& id, const char* method);
    // Logs the entry, runs the work on the open connection and turns a failure into false; a write that
    // changed the file compacts it.
    bool runOperation(const char* method, bool compact, const std::function<void()>& work);

    // What an upgrade runs: tables a file lacks, columns its tables lack, and whether old codes are renumbered.
    struct UpgradePlan {
        QStringList statements;
        bool renumberOldTypes = false;
    };
    void createTables();
    QStringList columnsOf(const char* table);
    UpgradePlan planUpgrade();
    void upgradeTables();
    void handleOptimizeDB();

    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    void requireOpen() const;
    void succeed() { lastError_.clear(); }
    void fail(const char* method, const std::exception& error);

    QString settingsDirectory;
    QList<StringIntObject> fieldTypes;
    QString dbURL;
    QSqlDatabase conn;
    QString connectionName_;
    QString lastError_;
};
