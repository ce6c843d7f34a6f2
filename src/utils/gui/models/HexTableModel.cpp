/*
 * Feeds the base class's byte table from a text buffer: the base gets a null byte array, and these
 * overrides take size, bytes and row text from the buffer. A null buffer counts as 0 rows.
 */
#include "utils/gui/models/HexTableModel.h"

#include "utils/objects/HexStringBuffer.h"

HexTableModel::HexTableModel(std::shared_ptr<HexStringBuffer> data, QObject* parent)
    : HexByteTableModel(nullptr, parent), buffer(std::move(data)) {}

qint64 HexTableModel::rowCount64() const {
    return buffer ? buffer->getRowCount() : 0;
}

int HexTableModel::lastRowSize() const {
    return buffer ? buffer->getLastRowSize() : 16;
}

char HexTableModel::byteAt(qint64 row, int column) const {
    return buffer->getByte(row, column);
}

void HexTableModel::storeByte(qint64 row, int column, char value) {
    buffer->setByte(row, column, value);
}

QByteArray HexTableModel::textOfRow(qint64 row) const {
    return buffer->getRow(row);
}
