/*
 * Creates folders and files with owner-only rights and strips group and other rights from existing
 * ones. makeFolder() ends in tighten(), while createFile() leaves an existing file untouched, so
 * its caller has to tighten that one separately.
 */
#include "utils/handlers/OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool OwnerOnlyFiles::makeFolder(const QString& path) {
#if defined(Q_OS_UNIX)
    if (!QFileInfo::exists(path)) {
        // Cleaning drops a trailing slash: "/a/b/" yields the parent "/a". Otherwise mkpath would
        // make the folder itself, with default rights.
        QDir().mkpath(QFileInfo(QDir::cleanPath(path)).path());
        ::mkdir(QFile::encodeName(path).constData(), 0700);
    }
    // A settings folder pointed at the home folder itself leaves the home's rights alone.
    if (QFileInfo(path).canonicalFilePath() != QDir::home().canonicalPath())
        tighten(path);
#else
    QDir().mkpath(path);
#endif
    return QFileInfo(path).isDir();
}

void OwnerOnlyFiles::createFile(const QString& path) {
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

bool OwnerOnlyFiles::tighten(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // True also covers a path that cannot be examined or that another user owns.
    if (::stat(native.constData(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0)
        return true;
    // The mask keeps the owner's bits: 0644 becomes 0600, 0444 becomes 0400.
    return ::chmod(native.constData(), st.st_mode & 07700) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool OwnerOnlyFiles::tighten(int fd) {
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0)
        return true;
    return ::fchmod(fd, st.st_mode & 07700) == 0;
#else
    Q_UNUSED(fd);
    return true;
#endif
}
