#include "utils/objects/HexByteArray.h"

QByteArray HexByteArray::getRowWithOutLowValues(qint64 row) const {
    QByteArray bytes = rawRow(row);
    for (char& b : bytes) {
        const auto value = static_cast<unsigned char>(b);
        if (value < 0x20 || value > 0x7F) {
            b = ' ';
        }
    }
    return bytes;
}
