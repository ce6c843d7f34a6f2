#pragma once

#include "db/BackupRow.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/lang/LanguageBundle.h"

#include <QByteArray>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

class QSqlError;

// One backup file: an SQLite database with the single table MQTT_MESSAGES. A writer creates or appends
// to it, a reader counts its rows and reads them back one at a time in the order they were written.
// Database failures are logged and shown in an error box here; the callers carry on. A file opened
// read-only that turns out damaged (or no database at all) is the exception: SQLite's text only goes
// to the log, isDamaged() says so, and the reader tells the user what that means for its run. Used by one
// thread between openDB and closeDB (the connection belongs to the thread that opened it).
class BackupFileDB {
public:
    static constexpr const char* MY_NAME = "BackupFileDB";
    static constexpr const char* CREATE_TABLE =
        "CREATE TABLE MQTT_MESSAGES ( Retained           BOOLEAN DEFAULT 0 CHECK (Retained IN (0,1)),"
        "Mutable            BOOLEAN DEFAULT 1 CHECK (Mutable IN (0,1)),QoS                INT,"
        "Propertes          BLOB,Data               BLOB ); ";
    static constexpr const char* INSERT = "INSERT INTO MQTT_MESSAGES VALUES (?,?,?,?,?); ";
    static constexpr const char* SELECT_AT_OFFSET = "SELECT * FROM MQTT_MESSAGES LIMIT 1 OFFSET ? ; ";
    // Rows read with one statement when reading goes on in stored order.
    static constexpr int READ_AHEAD = 256;
    // Rows written in one transaction: a commit per row would cost a journal write (and on an existing
    // file a sync) per row; a crash loses at most the rows since the last commit.
    static constexpr int COMMIT_ROWS = 10000;

    // Throws BackupDriverNotFound when the SQLite driver is missing; opens nothing.
    BackupFileDB(QString filename, QString timeZone, LanguageBundle::Ptr labels, QObject* parent);
    ~BackupFileDB();
    BackupFileDB(const BackupFileDB&) = delete;
    BackupFileDB& operator=(const BackupFileDB&) = delete;

    // True when the row was added; it is in the file once its batch is committed (every COMMIT_ROWS
    // rows, finishInserts, closeDB). Throws std::logic_error when no insert was prepared.
    bool addMessageToDB(const QByteArray& data, const MessageHeaderAndPropertyOnly& header);
    // Commits the rows added last; the number of added rows that failed commits kept out of the file.
    int finishInserts();
    void closeDB();
    // Replaces any file of that name by an empty backup file; leaves no connection open.
    void createBackupFile();
    // Row `offset` (from 0) in stored order; none for a negative offset, past the end or after a failure.
    std::optional<MyMqttMessage> getNextMessage(int offset);
    // The same row with its number and what was wrong with its property block.
    std::optional<BackupRow> getNextRow(int offset);
    void handlePrepareForInsert();
    void handlePrepareForSelect();
    // Opens for writing (SQLite creates a missing file).
    void openDB();
    // Opens a file that came from elsewhere: nothing in it is changed and a missing file is not created.
    void openDBReadOnly();
    int rowCount();

    const QString& getFilename() const { return filename; }
    const QString& getDbURL() const { return dbURL; }
    bool isOpen() const { return conn.has_value() && conn->isOpen(); }
    // A read of a file opened read-only failed because the file is damaged or is no database.
    bool isDamaged() const { return damaged_; }

private:
    bool open(bool readOnly);
    void reportFailure(const QString& method, const QString& message, const QString& cause);
    void reportFailure(const QString& method, const QSqlError& error);
    void beginRows();
    void commitRows();
    BackupRow readRow(const QSqlQuery& query, int offset) const;
    std::optional<BackupRow> selectByRowId(int offset);
    bool readAhead();
    std::optional<BackupRow> selectByOffset(int offset);

    QString dbURL;
    QString filename;
    QString timeZone;
    std::optional<QSqlDatabase> conn;
    std::unique_ptr<QSqlQuery> pStmt;
    QPointer<QObject> parent;
    LanguageBundle::Ptr labels;

    QString connectionName_;
    // Set by createBackupFile: a file that holds nothing yet may be written without syncing.
    bool freshFile_ = false;
    bool readOnly_ = false;
    bool damaged_ = false;
    bool inserting_ = false;
    // The insert run's open transaction, the rows added in it and the rows failed commits lost.
    bool inTransaction_ = false;
    int pendingRows_ = 0;
    int lostRows_ = 0;
    // Reading in stored order walks the row ids (one index step per row) instead of skipping rows, and
    // reads the rows after the last one read in batches: `ahead` holds rows nextOffset, nextOffset + 1, ...
    std::unique_ptr<QSqlQuery> nextByRowId_;
    std::unique_ptr<QSqlQuery> rowIdAtOffset_;
    int nextOffset_ = -1;
    qint64 lastRowId_ = 0;
    std::deque<BackupRow> ahead_;
};
