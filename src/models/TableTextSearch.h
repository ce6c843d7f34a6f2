#pragma once

#include <QString>

#include <optional>

class QAbstractItemModel;

// Finds a text in the cells of a table model, row by row and left to right. A cell's compared text is
// its own text followed by the start of the next cell of the same row, so a text that runs across the
// border of two columns is found in the cell where it begins; a match never spans two rows.
class TableTextSearch {
public:
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    // The cell's text and the first (searchLength - 1) characters of the next cell; empty when the
    // cell has no value.
    static QString comparedText(const QAbstractItemModel& model, int row, int column, int searchLength);
    // The first matching cell at or after start; a column past the last one means the next row.
    static std::optional<Cell> find(const QAbstractItemModel& model, Cell start, const QString& text,
                                    bool caseSensitive);
    // Where the search after a match in cell goes on: the next column, or the next row's first one.
    static Cell following(const QAbstractItemModel& model, Cell cell);

private:
    static QString cellText(const QAbstractItemModel& model, int row, int column);
};
