/*
 * Reading goes through one regular-file reader, whose bytes the text variants then cut into lines;
 * writing goes through one local function that opens, writes, cuts and flushes, and throws when a
 * step fails. Deleting and the permission tests report by bool instead.
 */
#include "utils/handlers/IO.h"

#include "utils/handlers/IOException.h"
#include "utils/handlers/RegularFile.h"
#include "utils/handlers/StringUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

[[noreturn]] void fail(const QString& path, const QFile& file, int error = 0) {
    throw IOException(path + QStringLiteral(" (") + file.errorString() + u')', error);
}

void write(const QString& path, const QByteArray& bytes, const QByteArray& trailer, bool append) {
    QFile file(path);
    // ReadWrite creates a missing file but does not empty an existing one, which suits both modes:
    // append keeps the old bytes, replace overwrites them from the start.
    if (!file.open(QIODevice::ReadWrite))
        fail(path, file, errno); // still the open's own, for a caller that tells the kinds apart
    if (append && !file.seek(file.size()))
        fail(path, file);
    if (file.write(bytes) != bytes.size() || file.write(trailer) != trailer.size())
        fail(path, file);
    // The position is now the new length: 40 bytes written over 100 leave 60 old ones, which this
    // cuts off.
    if (!append && !file.resize(file.pos()))
        fail(path, file);
    // Buffered bytes may leave the program only here, so a failure must be caught now; the
    // destructor could not report it.
    if (!file.flush())
        fail(path, file);
}

} // namespace

QByteArray IO::readFile(const QString& path) {
    return RegularFile::readAll(path);
}

QString IO::readFile2(const QString& path) {
    const QByteArray bytes = readFile(path);
    QString text;
    text.reserve(std::max<qsizetype>(250000, bytes.size() + 1));
    StringUtils::forEachLine(bytes, [&](QByteArrayView line) {
        text += QLatin1StringView(line.data(), line.size());
        text += u'\n';
    });
    return text;
}

QStringList IO::readFileAsStringArray(const QString& path) {
    const QByteArray bytes = readFile(path);
    QStringList lines;
    StringUtils::forEachLine(bytes, [&](QByteArrayView line) { lines.append(QString::fromLocal8Bit(line)); });
    return lines;
}

void IO::writeFile(const QString& path, const QByteArray& bytes, bool append) {
    write(path, bytes, QByteArray(), append);
}

void IO::writeFileWithTrailer(const QString& path, const QByteArray& bytes, const QString& trailer, bool append) {
    write(path, bytes, trailer.toLocal8Bit(), append);
}

bool IO::deleteDir(const QString& directory) {
    const QFileInfo info(directory);
    // isDir() follows links, so the link test must go with it, or the content of the link's target
    // would be deleted.
    if (info.isDir() && !info.isSymLink()) {
        // Hidden and system entries are listed too, since one left behind would make rmdir() fail.
        const QStringList entries =
            QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (!deleteDir(directory + u'/' + entry))
                return false;
        }
        return QDir().rmdir(directory);
    }
    return QFile::remove(directory);
}

void IO::cleanAndRebuildDirectory(const QString& path) {
    // The result is ignored: a directory that does not exist yet gives false here and is simply
    // created.
    deleteDir(path);
    QDir().mkpath(path);
}

bool IO::determineReadFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isReadable();
}

bool IO::determineWriteFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isWritable();
}
