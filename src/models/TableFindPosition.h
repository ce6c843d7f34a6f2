#pragma once

#include "models/TableTextSearch.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

// Where the next search in a table begins, kept as a message (its row, wherever it moves) and a
// column, so rows arriving above it or removed elsewhere do not shift the next search. A position
// after the last row stays after that row's message. When the message itself goes, the position moves
// to the message that takes its place (after the message before it, for a position after a message) and
// follows that one from then on.
class TableFindPosition {
public:
    // The first cell of the first row.
    void reset();
    void set(const QAbstractItemModel& model, TableTextSearch::Cell cell);
    TableTextSearch::Cell cell() const;

private:
    void watch(const QAbstractItemModel& model);
    void anchor(const QAbstractItemModel& model, int row, bool after, int column);
    void rowsRemoved(int first);

    QPersistentModelIndex message;
    int column = 0;
    bool afterMessage_ = false;
    int goneAt_ = -1; // the first row of a removal that takes the message
    QPointer<const QAbstractItemModel> watched_;
    QObject watcher_; // the context of the connections to the watched model
};
