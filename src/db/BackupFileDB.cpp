/*
 * Writes MQTT messages to a SQLite backup file and reads them back by position. For a new backup
 * the order is createBackupFile, openDB, handlePrepareForInsert, addMessageToDB per row and
 * finishInserts; for reading, openDBReadOnly, handlePrepareForSelect and getNextRow. Inserts are
 * grouped into transactions, with rows of a failed commit counted as lost. Reads in sequence are
 * served from rows fetched ahead by row id, and other positions go through an offset query. The
 * insert and select modes share pStmt, with inserting_ telling which one it holds.
 */
#include "db/BackupFileDB.h"

#include "db/BackupDriverNotFound.h"
#include "mqtt/hdrs/MqttPropertyCodec.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <climits>
#include <stdexcept>

namespace {

constexpr const char* DRIVER = "QSQLITE";
// The reader's statements in stored order; both fail to prepare on a table without row ids, and the
// reader then keeps to the offset query alone.
constexpr const char* SELECT_AFTER_ROWID =
    "SELECT rowid AS backup_rowid, * FROM MQTT_MESSAGES WHERE rowid > ? ORDER BY rowid LIMIT ?";
// The offset counts from 0, and the row id comes first in the result, so value(0) reads it.
constexpr const char* SELECT_ROWID_AT_OFFSET =
    "SELECT rowid AS backup_rowid, * FROM MQTT_MESSAGES ORDER BY rowid LIMIT 1 OFFSET ?";

// Qt keeps connections in one register per process and replaces one whose name is added again, so
// each opening needs a name of its own; the atomic counter keeps them apart across threads too.
QString nextConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("BackupFileDB-%1").arg(++counter);
}

void log(const char* method, const QString& text = QString()) {
    Logger::log(QString::fromLatin1(BackupFileDB::MY_NAME), QString::fromLatin1(method), text);
}

// SQLite's primary result codes for a file that is damaged or is no database at all.
constexpr int SQLITE_CORRUPT_CODE = 11;
constexpr int SQLITE_NOTADB_CODE = 26;

bool isDamage(const QSqlError& error) {
    bool ok = false;
    // SQLite keeps the primary code in the low byte of an extended one: 267 & 0xff is 11, so it
    // counts as damage. An error without a numeric code does not.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SQLITE_CORRUPT_CODE || code == SQLITE_NOTADB_CODE);
}

// A record per row: only while tracing.
void trace(const char* method, const QString& text = QString()) {
    if (Logger::isTracing())
        log(method, text);
}

} // namespace

// Checks for the driver but opens nothing. Members are initialised in the order of their
// declaration, so dbURL has to be declared before filename, whose initialiser moves the parameter
// away.
BackupFileDB::BackupFileDB(QString filename, QString timeZone, LanguageBundle::Ptr labels, QObject* parent)
    : dbURL(QUrl::fromLocalFile(filename).toString()), filename(std::move(filename)), timeZone(std::move(timeZone)),
      parent(parent), labels(std::move(labels)) {
    log("<init>", this->filename);
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(DRIVER)))
        throw BackupDriverNotFound(QStringLiteral("SQLite database driver not found: %1").arg(QLatin1String(DRIVER)));
}

BackupFileDB::~BackupFileDB() {
    closeDB();
}

// Needs a successful handlePrepareForInsert, or it throws. True means that the row was accepted
// into the current batch, not that it is committed: a later commit can still lose it, which
// finishInserts reports.
bool BackupFileDB::addMessageToDB(const QByteArray& data, const MessageHeaderAndPropertyOnly& header) {
    trace("addMessageToDB");
    if (!pStmt || !inserting_)
        throw std::logic_error("BackupFileDB: no insert statement prepared");
    pStmt->bindValue(0, header.isRetained() ? 1 : 0);
    pStmt->bindValue(1, header.isMutable() ? 1 : 0);
    pStmt->bindValue(2, header.getQoS());
    if (header.getProperties())
        pStmt->bindValue(3, MqttPropertyCodec::encode(*header.getProperties()));
    else
        pStmt->bindValue(3, QVariant(QMetaType(QMetaType::QByteArray)));
    // A message without properties is stored with a null in the column before this one, which
    // readRow takes as "no properties" and does not try to decode.
    pStmt->bindValue(4, data);
    if (!pStmt->exec()) {
        reportFailure(QStringLiteral("addMessageToDB"), pStmt->lastError());
        // Some failures (a full disk) roll the whole transaction back: the commit finds out and counts.
        commitRows();
        beginRows();
        // The refused row is not in lostRows_; the caller learns of it only here. If 40 rows were
        // pending and the commit above failed, lostRows_ grows by 40 and this row is the 41st
        // missing.
        return false;
    }
    if (Logger::isTracing())
        trace("addMessageToDB", QStringLiteral("Insert rcode=%1").arg(pStmt->numRowsAffected()));
    if (++pendingRows_ >= COMMIT_ROWS) {
        commitRows();
        beginRows();
    }
    return true;
}

// Commits the last, partly filled batch and returns the rows lost in failed commits since
// handlePrepareForInsert. Rows that addMessageToDB answered with false have to be added by the
// caller.
int BackupFileDB::finishInserts() {
    commitRows();
    return lostRows_;
}

void BackupFileDB::beginRows() {
    // If no transaction can be started, inserts still run, and SQLite then commits each on its
    // own.
    if (conn && !inTransaction_)
        inTransaction_ = conn->transaction();
}

void BackupFileDB::commitRows() {
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    if (!conn->commit()) {
        reportFailure(QStringLiteral("addMessageToDB"), conn->lastError());
        lostRows_ += pendingRows_;
        // A commit that failed because the file was busy leaves the transaction open, and the next
        // batch could not begin without this rollback.
        conn->rollback();
    }
    pendingRows_ = 0;
}

// The order matters: pending rows are committed while the connection exists, then the queries go,
// then the connection, as Qt warns about removing a connection still in use. Calling it again does
// nothing. freshFile_ is kept, since openDB needs it after createBackupFile has closed the file.
void BackupFileDB::closeDB() {
    commitRows();
    ahead_.clear();
    nextByRowId_.reset();
    rowIdAtOffset_.reset();
    pStmt.reset();
    inserting_ = false;
    if (!conn)
        return;
    log("closeDB", filename);
    conn->close();
    conn.reset();
    QSqlDatabase::removeDatabase(connectionName_);
}

// Replaces any file of this name with one holding an empty table and closes it again; openDB has
// to follow before rows can be added.
void BackupFileDB::createBackupFile() {
    log("createBackupFile", filename);
    if (QFile::exists(filename))
        QFile::remove(filename);
    freshFile_ = false;
    if (open(false)) {
        QSqlQuery create(*conn);
        if (create.exec(QString::fromLatin1(CREATE_TABLE)))
            freshFile_ = true;
        else
            reportFailure(QStringLiteral("createBackupFile"), create.lastError());
    }
    closeDB();
}

std::optional<MyMqttMessage> BackupFileDB::getNextMessage(int offset) {
    if (auto row = getNextRow(offset))
        return std::move(row->message);
    return std::nullopt;
}

// Answers the row at a position counted from 0, so offset 0 gives the row numbered 1. An empty
// result can mean the end, a failed read or that no select is prepared.
std::optional<BackupRow> BackupFileDB::getNextRow(int offset) {
    // No row has a negative offset (the database would read it as 0, the read-ahead as "no position").
    if (!pStmt || inserting_ || offset < 0)
        return std::nullopt;
    if (nextByRowId_)
        return selectByRowId(offset);
    return selectByOffset(offset);
}

void BackupFileDB::handlePrepareForInsert() {
    log("handlePrepareForInsert");
    if (!conn)
        return;
    auto insert = std::make_unique<QSqlQuery>(*conn);
    if (!insert->prepare(QString::fromLatin1(INSERT))) {
        reportFailure(QStringLiteral("handlePrepareForInsert"), insert->lastError());
        return;
    }
    // Replaced only after a successful prepare, so a failure leaves the former statement and mode
    // in place.
    pStmt = std::move(insert);
    inserting_ = true;
    pendingRows_ = 0;
    lostRows_ = 0;
    beginRows();
}

void BackupFileDB::handlePrepareForSelect() {
    log("handlePrepareForSelect");
    commitRows();
    if (!conn)
        return;
    auto select = std::make_unique<QSqlQuery>(*conn);
    select->setForwardOnly(true);
    if (!select->prepare(QString::fromLatin1(SELECT_AT_OFFSET))) {
        reportFailure(QStringLiteral("handlePrepareForSelect"), select->lastError());
        return;
    }
    pStmt = std::move(select);
    inserting_ = false;

    auto after = std::make_unique<QSqlQuery>(*conn);
    auto at = std::make_unique<QSqlQuery>(*conn);
    after->setForwardOnly(true);
    at->setForwardOnly(true);
    // The two statements are taken over together or not at all, because selectByRowId needs both.
    // A failure here is not reported, as pStmt can already serve every position.
    if (after->prepare(QString::fromLatin1(SELECT_AFTER_ROWID)) &&
        at->prepare(QString::fromLatin1(SELECT_ROWID_AT_OFFSET))) {
        nextByRowId_ = std::move(after);
        rowIdAtOffset_ = std::move(at);
        // No valid offset is -1, so the first read takes the offset query and sets the position.
        nextOffset_ = -1;
        ahead_.clear();
    }
}

void BackupFileDB::openDB() {
    log("openDB", filename);
    if (open(false) && freshFile_) {
        // Nothing of value is in a file made a moment ago: a crash can only lose this backup itself.
        QSqlQuery pragma(*conn);
        // Both settings belong to this connection and cannot be changed inside a transaction, so
        // they come before handlePrepareForInsert starts one.
        pragma.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
    }
}

void BackupFileDB::openDBReadOnly() {
    log("openDBReadOnly", filename);
    open(true);
}

// Returns 0 for an empty table, a file that is not open and a failed query alike.
int BackupFileDB::rowCount() {
    log("rowCount");
    if (!conn)
        return 0;
    QSqlQuery count(*conn);
    count.setForwardOnly(true);
    if (!count.exec(QStringLiteral("SELECT count(*) FROM MQTT_MESSAGES; "))) {
        reportFailure(QStringLiteral("rowCount"), count.lastError());
        return 0;
    }
    const int rows = count.next() ? count.value(0).toInt() : 0;
    log("rowCount", QStringLiteral("row count is %1").arg(rows));
    return rows;
}

bool BackupFileDB::open(bool readOnly) {
    closeDB();
    // Set before anything can fail, since reportFailure decides by it whether damage gets a
    // message box.
    readOnly_ = readOnly;
    // SQLite says no more than "unable to open database file" when no descriptor is left.
    if (!FileDescriptors::haveRoomFor()) {
        if (labels)
            FileDescriptors::tellExhausted(*labels, parent.data());
        return false;
    }
    connectionName_ = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(DRIVER), connectionName_);
    db.setDatabaseName(filename);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000");
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    // Options take effect only when set before open(). The timeout is in milliseconds, so a locked
    // file is waited for up to 30 seconds.
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The error is copied first, then the handle is dropped, because removeDatabase expects no
        // handle to be left on the connection. conn stays empty, which the other methods check.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        reportFailure(QStringLiteral("openDB"), error);
        return false;
    }
    conn = db;
    return true;
}

void BackupFileDB::reportFailure(const QString& method, const QString& message, const QString& cause) {
    Logger::log(QString::fromLatin1(MY_NAME), method, QStringLiteral("Error: ") + message);
    Logger::log(QString::fromLatin1(MY_NAME), method, QStringLiteral("getCause()=") + cause);
    StandardBoxes::Message box;
    box.parent = parent.data();
    box.text = message;
    box.title = labels ? labels->getString(QStringLiteral("popup.error")) : QStringLiteral("Error");
    box.messageType = StandardBoxes::ERROR_MESSAGE;
    StandardBoxes::showMessage(box);
}

void BackupFileDB::reportFailure(const QString& method, const QSqlError& error) {
    const QString message = error.text().isEmpty() ? QStringLiteral("database error") : error.text();
    // Damage found while reading sets damaged_ and is logged without a box; the same error on a
    // file opened for writing is shown like any other.
    if (readOnly_ && isDamage(error)) {
        damaged_ = true;
        Logger::log(QString::fromLatin1(MY_NAME), method,
                    QStringLiteral("Error: damaged file ") + filename + QStringLiteral(": ") + message);
        return;
    }
    reportFailure(method, message + QStringLiteral(" (") + filename + QStringLiteral(")"), error.driverText());
}

BackupRow BackupFileDB::readRow(const QSqlQuery& query, int offset) const {
    // One record per row: a lookup by name builds the record each time, the cost of a restore's row.
    // The record of a positioned query holds the row's values already.
    const QSqlRecord record = query.record();
    BackupRow row{offset + 1, MyMqttMessage(timeZone), 0, {}};
    MyMqttMessage& message = row.message;
    message.setRetained(record.value(QStringLiteral("Retained")).toInt() != 0);
    const QVariant qosValue = record.value(QStringLiteral("QoS"));
    bool number = false;
    const qlonglong qos = qosValue.toLongLong(&number);
    // A stored text such as "abc" gives -1 here but 0 in the message, so the caller can tell an
    // unusable value from a real QoS 0.
    row.qos = number && qos >= 0 && qos <= INT_MAX ? int(qos) : -1;
    message.setQoS(qosValue.toInt());
    message.setPayload(record.value(QStringLiteral("Data")).toByteArray());
    const QVariant block = record.value(QStringLiteral("Propertes"));
    if (!block.isNull()) {
        QString why;
        // Properties that cannot be decoded do not cost the row: the message is returned without
        // them, and propertiesProblem is never empty in that case.
        if (auto decoded = MqttPropertyCodec::decode(block.toByteArray(), 0, &why))
            message.setProperties(std::make_shared<const MqttProperties>(std::move(decoded->properties)));
        else
            row.propertiesProblem = why.isEmpty() ? QStringLiteral("?") : why;
    }
    return row;
}

// Reading 0, 1, 2 runs the offset query for 0 only. That sets nextOffset_ to 1, the read of 1
// fills ahead_, and 2 comes from its front if that batch held it. This matters because SQLite
// steps over all skipped rows for an OFFSET, while a row id is found directly.
std::optional<BackupRow> BackupFileDB::selectByRowId(int offset) {
    if (offset == nextOffset_) {
        if (ahead_.empty() && !readAhead())
            return std::nullopt;
        BackupRow row = std::move(ahead_.front());
        ahead_.pop_front();
        ++nextOffset_;
        return row;
    }
    // Whatever this read finds, the rows read ahead belong to the old position.
    ahead_.clear();
    nextOffset_ = -1;
    rowIdAtOffset_->bindValue(0, offset);
    if (!rowIdAtOffset_->exec()) {
        reportFailure(QStringLiteral("getNextMessage"), rowIdAtOffset_->lastError());
        return std::nullopt;
    }
    std::optional<BackupRow> row;
    if (rowIdAtOffset_->next()) {
        lastRowId_ = rowIdAtOffset_->value(0).toLongLong();
        nextOffset_ = offset + 1;
        row = readRow(*rowIdAtOffset_, offset);
    } else if (rowIdAtOffset_->lastError().isValid()) {
        reportFailure(QStringLiteral("getNextMessage"), rowIdAtOffset_->lastError());
    }
    rowIdAtOffset_->finish();
    return row;
}

// The rows after lastRowId into `ahead`; false when there are none or the read failed.
bool BackupFileDB::readAhead() {
    nextByRowId_->bindValue(0, lastRowId_);
    nextByRowId_->bindValue(1, READ_AHEAD);
    if (!nextByRowId_->exec()) {
        reportFailure(QStringLiteral("getNextMessage"), nextByRowId_->lastError());
        return false;
    }
    while (nextByRowId_->next()) {
        // Marks the last row fetched, not the last one handed out, so the next batch continues
        // behind this one. Gaps in the ids do no harm: after 2 the query simply finds 5.
        lastRowId_ = nextByRowId_->value(0).toLongLong();
        // ahead_ is empty when the loop starts, so with nextOffset_ at 1 the rows get offsets 1,
        // 2, 3 and so on.
        ahead_.push_back(readRow(*nextByRowId_, nextOffset_ + int(ahead_.size())));
    }
    // A step that fails ends the loop like the last row does.
    if (nextByRowId_->lastError().isValid())
        reportFailure(QStringLiteral("getNextMessage"), nextByRowId_->lastError());
    nextByRowId_->finish();
    // Rows read before a failing step are still delivered.
    return !ahead_.empty();
}

std::optional<BackupRow> BackupFileDB::selectByOffset(int offset) {
    pStmt->bindValue(0, offset);
    if (!pStmt->exec()) {
        reportFailure(QStringLiteral("getNextMessage"), pStmt->lastError());
        return std::nullopt;
    }
    std::optional<BackupRow> row;
    if (pStmt->next())
        row = readRow(*pStmt, offset);
    else if (pStmt->lastError().isValid())
        reportFailure(QStringLiteral("getNextMessage"), pStmt->lastError());
    // Ends the statement's read at once instead of holding it open until the next call.
    pStmt->finish();
    return row;
}
