#include "models/TableFindPosition.h"

#include <QAbstractItemModel>

void TableFindPosition::reset() {
    message = QPersistentModelIndex();
    column = 0;
    afterMessage = false;
    goneAt = -1;
}

void TableFindPosition::set(const QAbstractItemModel& model, TableTextSearch::Cell cell) {
    watch(model);
    const int rows = model.rowCount();
    if (rows == 0) {
        reset();
        return;
    }
    const bool after = cell.row >= rows;
    anchor(model, after ? rows - 1 : qMax(0, cell.row), after, after ? 0 : cell.column);
}

TableTextSearch::Cell TableFindPosition::cell() const {
    if (!message.isValid())
        return {0, 0};
    if (afterMessage)
        return {message.row() + 1, 0};
    return {message.row(), column};
}

void TableFindPosition::anchor(const QAbstractItemModel& model, int row, bool after, int newColumn) {
    message = QPersistentModelIndex(model.index(row, 0));
    afterMessage = after;
    column = newColumn;
    goneAt = -1;
}

void TableFindPosition::watch(const QAbstractItemModel& model) {
    if (watched == &model)
        return;
    if (watched)
        QObject::disconnect(watched, nullptr, &watcher, nullptr);
    watched = &model;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &watcher,
                     [this](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid() && message.isValid() && message.row() >= first && message.row() <= last)
                             goneAt = first;
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &watcher, [this](const QModelIndex& parent, int, int) {
        if (!parent.isValid() && goneAt >= 0)
            rowsRemoved(goneAt);
    });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &watcher, [this] { reset(); });
}

void TableFindPosition::rowsRemoved(int first) {
    const int rows = watched->rowCount();
    if (rows == 0)
        reset();
    else if (afterMessage && first > 0)
        anchor(*watched, first - 1, true, 0); // after the message before the removed ones
    else if (afterMessage)
        anchor(*watched, 0, false, 0); // nothing before them: the start
    else if (first < rows)
        anchor(*watched, first, false, column);
    else
        anchor(*watched, rows - 1, true, 0);
}
