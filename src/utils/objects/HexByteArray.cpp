/*
 * Blanks are put into a copy of the row, so the stored bytes keep their values.
 */
#include "utils/objects/HexByteArray.h"

#include "utils/objects/HexRowText.h"

QByteArray HexByteArray::getRowWithOutLowValues(qint64 row) const {
    return HexRowText::printable(rawRow(row));
}
