#include "utils/objects/HexRowGeometry.h"

#include <stdexcept>
#include <string>

qint64 HexRowGeometry::indexOf(qint64 row, int column, qint64 size) {
    // The row is bounded before it is multiplied, so no row number can overflow the index.
    if (row < 0 || row > size / ROW_SIZE || column < 0 || column >= ROW_SIZE || row * ROW_SIZE + column >= size) {
        throw std::out_of_range("hex row " + std::to_string(row) + ", column " + std::to_string(column) + " outside " +
                                std::to_string(size) + " bytes");
    }
    return row * ROW_SIZE + column;
}
