#include "db/BrokerStoreCheck.h"

#include "utils/lang/LanguageBundle.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QtEndian>

#include <atomic>
#include <functional>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int HEADER_SIZE = 100;
constexpr char MAGIC[] = "SQLite format 3"; // with its terminating zero: 16 bytes

std::atomic<int> checkCounter{0};

quint32 bigEndian32(const QByteArray& header, int at) {
    return qFromBigEndian<quint32>(header.constData() + at);
}

} // namespace

BrokerStoreCheck::Problem BrokerStoreCheck::check(const QString& file, bool thorough) {
    const QFileInfo info(file);
    if (!info.exists())
        return info.isSymLink() ? Problem::NotReadable : Problem::Missing;
    // A folder, a FIFO or a device in the file's place is never opened: a FIFO would block the reader.
    if (!info.isFile() || deniedByMode(file, false))
        return Problem::NotReadable;
    Problem header = checkHeader(file);
    // A writer in the middle of its commit may have written the new header before the pages it counts.
    if (header == Problem::Damaged)
        header = checkHeaderWhileNoneWrites(file);
    if (header != Problem::None)
        return header;
    const Problem contents = checkContents(file, thorough);
    if (contents != Problem::None)
        return contents;
    // SQLite writes its journal beside the file.
    if (deniedByMode(file, true) || deniedByMode(info.absolutePath(), true))
        return Problem::ReadOnly;
    return Problem::None;
}

bool BrokerStoreCheck::deniedByMode(const QString& path, bool write) {
#if defined(Q_OS_UNIX)
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return true;
    if (st.st_uid == ::geteuid() && (st.st_mode & (write ? S_IWUSR : S_IRUSR)) == 0)
        return true;
    return ::access(native.constData(), write ? W_OK : R_OK) != 0;
#else
    const QFileInfo info(path);
    return write ? !info.isWritable() : !info.isReadable();
#endif
}

// The header says how long the file must be; a file cut short of that is damaged.
BrokerStoreCheck::Problem BrokerStoreCheck::checkHeader(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return Problem::NotReadable;
    const qint64 size = in.size();
    if (size == 0)
        return Problem::Empty;
    const QByteArray header = in.read(HEADER_SIZE);
    if (header.size() < HEADER_SIZE || !header.startsWith(QByteArray(MAGIC, sizeof(MAGIC))))
        return Problem::Damaged;
    const quint32 rawPageSize = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : qint64(rawPageSize);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0)
        return Problem::Damaged;
    // The page count in the header holds while its change counter matches the one it was written with.
    const bool countValid = bigEndian32(header, 24) == bigEndian32(header, 92);
    if (countValid && size < qint64(bigEndian32(header, 28)) * pageSize)
        return Problem::Damaged;
    return Problem::None;
}

// A connection of its own to the file for one look: what the look finds, or Damaged where SQLite cannot
// open the file. Another writer's lock is waited for, as the store itself waits for it.
BrokerStoreCheck::Problem BrokerStoreCheck::lookInto(const QString& file, bool readOnly,
                                                     const std::function<Problem(QSqlDatabase&)>& look) {
    const QString name = QStringLiteral("BrokerStoreCheck-%1").arg(checkCounter.fetch_add(1));
    Problem problem = Problem::Damaged;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LOCK_WAIT_MS);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (db.open()) {
            problem = look(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// Under SQLite's shared lock, which waits for a writer to finish its commit and keeps the next one from
// starting, the header is read again. A file SQLite cannot read is damaged as it stands.
BrokerStoreCheck::Problem BrokerStoreCheck::checkHeaderWhileNoneWrites(const QString& file) {
    return lookInto(file, false, [&file](QSqlDatabase& db) {
        QSqlQuery query(db);
        Problem problem = Problem::Damaged;
        if (query.exec(QStringLiteral("begin")) && query.exec(QStringLiteral("select count(*) from sqlite_master")) &&
            query.next())
            problem = checkHeader(file);
        query.finish();
        query.exec(QStringLiteral("rollback"));
        return problem;
    });
}

BrokerStoreCheck::Problem BrokerStoreCheck::checkContents(const QString& file, bool thorough) {
    // A journal left by an interrupted write is rolled back by an ordinary open, as SQLite recovers;
    // read-only, SQLite could not read the file at all.
    const bool readOnly =
        QFileInfo(file + QStringLiteral("-journal")).size() == 0 && !QFileInfo::exists(file + QStringLiteral("-wal"));
    return lookInto(file, readOnly, [thorough](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("select lower(name) from sqlite_master where type = 'table'")))
            return Problem::Damaged;
        QStringList tables;
        while (query.next())
            tables << query.value(0).toString();
        if (!tables.contains(QStringLiteral("groups")) || !tables.contains(QStringLiteral("brokers")))
            return Problem::NotAStore;
        if (thorough && (!query.exec(QStringLiteral("pragma quick_check")) || !query.next() ||
                         query.value(0).toString() != QLatin1String("ok")))
            return Problem::Damaged;
        return Problem::None;
    });
}

QString BrokerStoreCheck::describe(const LanguageBundle& labels, Problem problem, const QString& file) {
    static const struct {
        Problem problem;
        const char* key;
    } sentences[] = {{Problem::Empty, "store.empty"},
                     {Problem::Damaged, "store.damaged"},
                     {Problem::NotAStore, "store.notastore"},
                     {Problem::NotReadable, "store.notreadable"},
                     {Problem::ReadOnly, "store.readonly"}};
    for (const auto& sentence : sentences)
        if (sentence.problem == problem)
            return labels.format(QLatin1String(sentence.key), {file});
    return QString();
}

QString BrokerStoreCheck::describe(Problem problem, const QString& file) {
    return describe(*LanguageBundle::load(QLatin1String(LanguageBundle::MAIN)), problem, file);
}
