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
    throw IOException(path + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + u')');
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
    if (maxBytes >= 0 && size > maxBytes)
        throw IOException(path + QStringLiteral(" (") + QString::number(size) + QStringLiteral(" > ") +
                          QString::number(maxBytes) + u')');
    QByteArray bytes;
    bytes.reserve(size);
    constexpr qint64 CHUNK = qint64(1) << 20;
    for (;;) {
        const qint64 room = maxBytes >= 0 ? qMin(CHUNK, maxBytes + 1 - bytes.size()) : CHUNK;
        if (room <= 0)
            throw IOException(path + QStringLiteral(" (> ") + QString::number(maxBytes) + u')');
        const qsizetype at = bytes.size();
        bytes.resize(at + room);
        const qint64 got = file.read(bytes.data() + at, room);
        if (got < 0)
            throw IOException(path + QStringLiteral(" (") + file.errorString() + u')');
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return bytes;
}
