#include "utils/objects/HexFileByteArray.h"

#include "utils/handlers/IOException.h"
#include "utils/objects/HexRowGeometry.h"

#include <QDir>
#include <QFileInfo>

std::shared_ptr<HexFileByteArray> HexFileByteArray::open(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto file = std::make_unique<QFile>(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
        throw IOException(
            path + QStringLiteral(" (") +
            (file->error() == QFileDevice::NoError ? QStringLiteral("not a regular file") : file->errorString()) +
            u')');
    const qint64 size = file->size();
    if (!fits(size))
        throw IOException(path + QStringLiteral(" is larger than ") + QString::number(MAX_BYTES) +
                          QStringLiteral(" bytes"));
    if (size == 0)
        return std::shared_ptr<HexFileByteArray>(new HexFileByteArray(QByteArray(), path, name, nullptr, nullptr));
    uchar* map = file->map(0, size, QFileDevice::MapPrivateOption);
    if (!map)
        throw IOException(path + QStringLiteral(" (") + file->errorString() + u')');
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(map), size);
    return std::shared_ptr<HexFileByteArray>(new HexFileByteArray(std::move(view), path, name, std::move(file), map));
}

HexFileByteArray::HexFileByteArray(QByteArray data, const QString& path, const QString& name,
                                   std::unique_ptr<QFile> file, uchar* map)
    : HexByteArray(std::move(data), path, name), file_(std::move(file)), map_(map) {}

void HexFileByteArray::setByte(qint64 row, int column, char value) {
    // Written into the private mapping the data views, so the view never detaches into a copy.
    map_[HexRowGeometry::indexOf(row, column, size)] = static_cast<uchar>(value);
    _dirty = true;
}
