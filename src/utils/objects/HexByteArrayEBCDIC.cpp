/*
 * Translates a copy of the row for display, leaving the data bytes unchanged.
 */
#include "utils/objects/HexByteArrayEBCDIC.h"

QByteArray HexByteArrayEBCDIC::getRow(qint64 row) const {
    QByteArray bytes = rawRow(row);
    for (char& b : bytes) {
        // The unsigned cast keeps bytes from 0x80 up from becoming negative indexes.
        b = char(EBCDIC_ASCII_ARRAY[static_cast<unsigned char>(b)]);
    }
    return bytes;
}
