#pragma once

#include <QList>
#include <QPersistentModelIndex>

class QStandardItem;

// The walks the tree views' find commands go through.
class TreeItemWalk {
public:
    TreeItemWalk() = delete;

    // The item and every item below it, level by level (the item, its children in order, their children
    // ...), as indexes that stay valid while the tree changes elsewhere. Nothing for no item.
    static QList<QPersistentModelIndex> breadthFirst(QStandardItem* start);
};
