#pragma once

#include <QtGlobal>

// Rows of 16 over size bytes (or characters): counts, the last row's length and checked positions.
struct HexRowGeometry {
    static constexpr int ROW_SIZE = 16;

    static qint64 rowCount(qint64 size) { return (size + ROW_SIZE - 1) / ROW_SIZE; }
    // 1 to 16; 16 for no data.
    static int lastRowSize(qint64 size) {
        const qint64 rows = rowCount(size);
        return rows == 0 ? ROW_SIZE : int(size - ROW_SIZE * (rows - 1));
    }
    // The position of row and column; throws std::out_of_range outside the size.
    static qint64 indexOf(qint64 row, int column, qint64 size);
    // The number of bytes of the row that starts at index.
    static int rowLength(qint64 index, qint64 size) { return int(qMin<qint64>(ROW_SIZE, size - index)); }
};
