/*
 * Reads a growing file piece by piece through one open handle. open() notes the device and inode
 * of that handle, and poll() compares the read position with the handle's current size to tell
 * growth, truncation and rotation apart. The position and the decoder's carried-over bytes belong
 * together: whenever reading starts again at 0, both are reset.
 */
#include "filetools/tf/FileFollower.h"

#include "utils/handlers/IOException.h"
#include "utils/handlers/RegularFile.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

bool statOf(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

FileFollower::FileFollower(QString path) : path_(std::move(path)) {}

bool FileFollower::isRegularFile(const QString& path) {
    struct stat info {};
    return statOf(path, info) && S_ISREG(info.st_mode);
}

void FileFollower::open() {
    if (!QFileInfo::exists(path_))
        throw IOException(path_ + QStringLiteral(" (No such file or directory)"));
    RegularFile::open(file_, path_);
    struct stat info {};
    if (::fstat(file_.handle(), &info) == 0) {
        device_ = quint64(info.st_dev);
        inode_ = quint64(info.st_ino);
    }
    pos_ = 0;
    decoder_.resetState();
}

void FileFollower::skipToLastBytes(qint64 tailBytes) {
    const qint64 size = file_.size();
    if (size <= tailBytes)
        return;
    // When the seek fails, pos_ stays as it was and the file is read from there.
    if (!file_.seek(size - tailBytes))
        return;
    // Start at a line's beginning, so no half line or half character shows first.
    const QByteArray head = file_.read(qMin<qint64>(tailBytes, 1 << 16));
    const qsizetype newline = head.indexOf('\n');
    // With a size of 1000, tailBytes of 100 and the first newline at index 9 of the head, reading
    // starts at 900 + 10 = 910. Without a newline in the first 65,536 bytes it starts at the cut
    // itself.
    pos_ = size - tailBytes + (newline < 0 ? 0 : newline + 1);
    file_.seek(pos_);
}

bool FileFollower::nameHoldsAnotherFile() const {
    struct stat info {};
    if (!statOf(path_, info))
        return false; // renamed away and not yet created again: keep the old one
    // Both numbers are compared because an inode number is unique only within its device.
    return quint64(info.st_dev) != device_ || quint64(info.st_ino) != inode_;
}

void FileFollower::reopen() {
    file_.close();
    open();
}

FileFollower::Chunk FileFollower::poll(qint64 budget) {
    Chunk chunk;
    if (!file_.isOpen())
        return chunk;
    struct stat info {};
    if (::fstat(file_.handle(), &info) != 0)
        throw IOException(path_ + QStringLiteral(" (cannot be read)"));
    qint64 size = qint64(info.st_size);
    if (size < pos_) {
        pos_ = 0;
        decoder_.resetState();
        chunk.truncated = true;
    }
    // The switch waits until the old file is read to its end, so its last lines are not lost. A
    // name now held by a folder or FIFO is ignored.
    if (size == pos_ && nameHoldsAnotherFile() && isRegularFile(path_)) {
        reopen();
        chunk.rotated = true;
        size = file_.size();
    }
    if (size <= pos_)
        return chunk;
    if (!file_.seek(pos_))
        throw IOException(path_ + QStringLiteral(" (") + file_.errorString() + u')');
    const QByteArray bytes = file_.read(qMin(budget, size - pos_));
    if (bytes.isEmpty() && size > pos_)
        throw IOException(path_ + QStringLiteral(" (") + file_.errorString() + u')');
    pos_ += bytes.size();
    chunk.text = decoder_.decode(bytes);
    chunk.more = pos_ < size;
    return chunk;
}

void FileFollower::close() {
    file_.close();
}
