/*
 * Reads the file completely before the model is made, so a failed read leaves no object behind.
 */
#include "utils/objects/HexFileByteArray.h"

#include "utils/handlers/RegularFile.h"

#include <QFileInfo>

std::shared_ptr<HexFileByteArray> HexFileByteArray::open(const QString& path) {
    QByteArray bytes = RegularFile::readAll(path, MAX_BYTES);
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<HexFileByteArray>(new HexFileByteArray(std::move(bytes), path, QFileInfo(path).fileName()));
}
