#include "utils/handlers/FileChangeWatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileChangeWatch::FileChangeWatch(const QString& path, QObject* parent)
    : QObject(parent), watcher_(this), settle_(this) {
    settle_.setSingleShot(true);
    settle_.setInterval(SETTLE_MS);
    connect(&settle_, &QTimer::timeout, this, &FileChangeWatch::check);
    // The folder too: a file put in the path's place is a new file the old watch does not see.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    rebase(path);
}

void FileChangeWatch::rebase(const QString& path) {
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_ = path;
    base_ = stampOf(path_);
    watch();
}

void FileChangeWatch::watch() {
    if (QFileInfo::exists(path_) && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (watcher_.directories().isEmpty() && QFileInfo::exists(folder))
        watcher_.addPath(folder);
}

FileChangeWatch::Stamp FileChangeWatch::stampOf(const QString& path) {
    struct stat info {};
    Stamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    return stamp;
}

void FileChangeWatch::check() {
    const Stamp now = stampOf(path_);
    // A file put in the path's place needs a watch of its own: the old one follows the old file.
    if ((now.inode != base_.inode || now.device != base_.device) && watcher_.files().contains(path_))
        watcher_.removePath(path_);
    watch();
    if (now == base_)
        return;
    base_ = now;
    emit changedOnDisk(path_);
}
