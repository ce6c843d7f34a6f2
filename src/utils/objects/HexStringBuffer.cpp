/*
 * Reads a text buffer as bytes and writes bytes back as characters, checking each position first.
 * Unlike the byte array models, it records no dirty state.
 */
#include "utils/objects/HexStringBuffer.h"

#include "utils/objects/HexRowText.h"

char HexStringBuffer::getByte(qint64 row, int column) const {
    // The high byte is dropped: U+0141 reads as 0x41.
    return char(sbData.at(HexRowGeometry::indexOf(row, column, size)).unicode());
}

QByteArray HexStringBuffer::getRow(qint64 row) const {
    return HexRowText::printable(rawRow(row));
}

void HexStringBuffer::setByte(qint64 row, int column, char value) {
    // The unsigned cast prevents sign extension: byte 0xE9 is stored as U+00E9. The whole
    // character is replaced, including any high byte it had.
    sbData[HexRowGeometry::indexOf(row, column, size)] = QChar(static_cast<unsigned char>(value));
}

QByteArray HexStringBuffer::rawRow(qint64 row) const {
    const qint64 start = HexRowGeometry::indexOf(row, 0, size);
    const qint64 count = HexRowGeometry::rowLength(start, size);
    QByteArray bytes(count, '\0');
    for (qint64 i = 0; i < count; ++i) {
        bytes[i] = char(sbData.at(start + i).unicode());
    }
    return bytes;
}
