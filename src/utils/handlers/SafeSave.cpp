/*
 * Writes bytes to a path either through a temporary file that replaces the target on commit, or
 * directly over the existing file. save() is the first choice; its FolderRefused tells the caller
 * that saveInPlace() may still work. Failures in both surface as exceptions.
 */
#include "utils/handlers/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// As the process's effective user sees it, the one that writes.
bool writable(const QString& path) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

[[noreturn]] void fail(const QString& path, const QString& error) {
    throw IOException(path + QStringLiteral(" (") + error + u')');
}

} // namespace

void SafeSave::save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString folder = QFileInfo(path).absolutePath();
        // Requires an existing, writable file: for a new one, writing in place could not help
        // either.
        if (QFileInfo(path).isFile() && writable(path) && !writable(folder))
            throw FolderRefused(path, folder, file.errorString());
        fail(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        // Copied before cancelling, so the exception reports the write's own error.
        const QString error = file.errorString();
        file.cancelWriting();
        fail(path, error);
    }
    if (!file.commit())
        fail(path, file.errorString());
}

void SafeSave::saveInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Not truncated first: a write that fails at once leaves the old bytes.
    if (!file.open(QIODevice::ReadWrite))
        fail(path, file.errorString());
    // Resizing cuts off the old tail when the new content is shorter. The flush hands Qt's buffer
    // to the system, since fsync sees only what has arrived there.
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || !file.flush())
        fail(path, file.errorString());
    if (::fsync(file.handle()) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
}
