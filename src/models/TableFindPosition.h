#pragma once

#include "models/TableTextSearch.h"

#include <QPersistentModelIndex>

// Where the next search in a table begins, kept as a message (its row, wherever it moves) and a
// column, so rows arriving above it or removed elsewhere do not shift the next search. A position
// after the last row stays after that row's message.
class TableFindPosition {
public:
    // The first cell of the first row.
    void reset();
    void set(const QAbstractItemModel& model, TableTextSearch::Cell cell);
    // The cell now; when its message is gone, the row it had (the message that took its place).
    TableTextSearch::Cell cell() const;

private:
    QPersistentModelIndex message;
    int column = 0;
    bool afterMessage = false;
    mutable int lastRow = 0;
};
