#include "utils/handlers/RegularFile.h"

#include "utils/handlers/IOException.h"
#include "utils/lang/LanguageBundle.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void failWithErrno(const QString& path, int error) {
    throw IOException(path + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + u')', error);
}

} // namespace

QString RegularFile::notRegularText(const QString& path) {
    return LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))
        ->format(QStringLiteral("io.notregularfile"), {path});
}

void RegularFile::open(QFile& file, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        failWithErrno(path, errno);
    if (!S_ISREG(info.st_mode))
        throw IOException(notRegularText(path));
    // Without blocking: a pipe put in the file's place after the look above would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(path, errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw IOException(notRegularText(path));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw IOException(path + QStringLiteral(" (") + file.errorString() + u')');
    }
}

QByteArray RegularFile::readAll(const QString& path, qint64 maxBytes) {
    QFile file;
    open(file, path);
    const qint64 size = file.size();
    const auto tooLarge = [&](qint64 seen) {
        return IOException(path + QStringLiteral(" (") + QString::number(seen) + QStringLiteral(" > ") +
                           QString::number(maxBytes) + u')');
    };
    if (maxBytes >= 0 && size > maxBytes)
        throw tooLarge(size);
    // The size it has now in one buffer, so a large file is never copied while it is read.
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n < 0)
            throw IOException(path + QStringLiteral(" (") + file.errorString() + u')');
        if (n == 0)
            break; // shortened while being read: what is there
        got += n;
    }
    bytes.truncate(got);
    // On to the end: the file may have grown, or its size says nothing (files of /proc).
    if (got < size)
        return bytes;
    char chunk[1 << 16];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw IOException(path + QStringLiteral(" (") + file.errorString() + u')');
        if (n == 0)
            return bytes;
        if (maxBytes >= 0 && bytes.size() + n > maxBytes)
            throw tooLarge(bytes.size() + n);
        bytes.append(chunk, n);
    }
}
