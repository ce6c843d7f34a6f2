#include "models/TableFindPosition.h"

#include <QAbstractItemModel>

void TableFindPosition::reset() {
    message = QPersistentModelIndex();
    column = 0;
    afterMessage = false;
    lastRow = 0;
}

void TableFindPosition::set(const QAbstractItemModel& model, TableTextSearch::Cell cell) {
    const int rows = model.rowCount();
    if (rows == 0) {
        reset();
        return;
    }
    afterMessage = cell.row >= rows;
    const int row = afterMessage ? rows - 1 : qMax(0, cell.row);
    message = QPersistentModelIndex(model.index(row, 0));
    column = afterMessage ? 0 : cell.column;
    lastRow = row;
}

TableTextSearch::Cell TableFindPosition::cell() const {
    if (message.isValid())
        lastRow = message.row();
    if (afterMessage)
        return {lastRow + 1, 0};
    return {lastRow, column};
}
