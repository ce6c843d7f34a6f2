/*
 * Keeps a search position as a persistent index plus a column and turns it back into a cell on
 * request. set() first connects to the model, then anchors the position. A removal that takes the
 * anchored row is handled in two steps: the first signal notes where the gap will be, the second
 * picks a new anchor among the remaining rows.
 */
#include "models/TableFindPosition.h"

#include <QAbstractItemModel>

void TableFindPosition::reset() {
    message = QPersistentModelIndex();
    column = 0;
    afterMessage_ = false;
    goneAt_ = -1;
}

void TableFindPosition::set(const QAbstractItemModel& model, TableTextSearch::Cell cell) {
    watch(model);
    const int rows = model.rowCount();
    if (rows == 0) {
        reset();
        return;
    }
    // With 5 rows, {5, 0} is anchored on row 4 with the flag set, and cell() gives {5, 0} back; a
    // row appended later is then the next one searched.
    const bool after = cell.row >= rows;
    anchor(model, after ? rows - 1 : qMax(0, cell.row), after, after ? 0 : cell.column);
}

TableTextSearch::Cell TableFindPosition::cell() const {
    if (!message.isValid())
        return {0, 0};
    if (afterMessage_)
        return {message.row() + 1, 0};
    return {message.row(), column};
}

void TableFindPosition::anchor(const QAbstractItemModel& model, int row, bool after, int newColumn) {
    message = QPersistentModelIndex(model.index(row, 0));
    afterMessage_ = after;
    column = newColumn;
    goneAt_ = -1;
}

void TableFindPosition::watch(const QAbstractItemModel& model) {
    if (watched_ == &model)
        return;
    if (watched_)
        QObject::disconnect(watched_, nullptr, &watcher_, nullptr);
    watched_ = &model;
    // The index is still valid only before the removal, so the hit has to be noted here.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &watcher_,
                     [this](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid() && message.isValid() && message.row() >= first && message.row() <= last)
                             goneAt_ = first;
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &watcher_, [this](const QModelIndex& parent, int, int) {
        if (!parent.isValid() && goneAt_ >= 0)
            rowsRemoved(goneAt_);
    });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &watcher_, [this] { reset(); });
}

// Removing rows 3 to 5 of 8 with the anchor on row 4 leaves 5 rows; the former row 6 is now row 3
// and becomes the anchor.
void TableFindPosition::rowsRemoved(int first) {
    const int rows = watched_->rowCount();
    if (rows == 0)
        reset();
    else if (afterMessage_ && first > 0)
        anchor(*watched_, first - 1, true, 0); // after the message before the removed ones
    else if (afterMessage_)
        anchor(*watched_, 0, false, 0); // nothing before them: the start
    else if (first < rows)
        anchor(*watched_, first, false, column);
    else
        anchor(*watched_, rows - 1, true, 0);
}
