/*
 * Turns row and column into a checked index before the bytes are touched, so a bad position throws
 * and changes nothing.
 */
#include "utils/objects/HexByteArrayAbstract.h"

#include <QDir>

// The size is read before the data is moved away: members initialise in declaration order, and
// size is declared before byteData.
HexByteArrayAbstract::HexByteArrayAbstract(QByteArray data) : size(data.size()), byteData(std::move(data)) {}

HexByteArrayAbstract::HexByteArrayAbstract(QByteArray data, const QString& completeFileName, const QString& name)
    : size(data.size()), byteData(std::move(data)), _completeFileName(completeFileName), _name(name), _saveAble(true) {}

char HexByteArrayAbstract::getByte(qint64 row, int column) const {
    return byteData.at(HexRowGeometry::indexOf(row, column, size));
}

void HexByteArrayAbstract::setByte(qint64 row, int column, char value) {
    byteData[HexRowGeometry::indexOf(row, column, size)] = value;
    _dirty = true;
}

void HexByteArrayAbstract::setCompleteFileName(const QString& path) {
    _completeFileName = path;
    _saveAble = true;
    const QString native = QDir::toNativeSeparators(path);
    // Without a separator lastIndexOf gives -1, so mid starts at 0 and the whole text is the name.
    _name = native.mid(native.lastIndexOf(QDir::separator()) + 1);
}

QByteArray HexByteArrayAbstract::rawRow(qint64 row) const {
    // With 20 bytes, row 1 starts at 16 and has min(16, 4) = 4 bytes; empty data throws even for
    // row 0.
    const qint64 start = HexRowGeometry::indexOf(row, 0, size);
    return byteData.mid(start, HexRowGeometry::rowLength(start, size));
}
