/*
 * Lists a tree of standard items through a first-in, first-out queue, which finishes one level
 * before the next begins.
 */
#include "utils/gui/handlers/TreeItemWalk.h"

#include <QQueue>
#include <QStandardItem>

QList<QPersistentModelIndex> TreeItemWalk::breadthFirst(QStandardItem* start) {
    QList<QPersistentModelIndex> walk;
    QQueue<QStandardItem*> queue;
    if (start)
        queue.enqueue(start);
    while (!queue.isEmpty()) {
        QStandardItem* item = queue.dequeue();
        walk.append(QPersistentModelIndex(item->index()));
        // Only children in column 0 are followed, the default column of child.
        for (int i = 0; i < item->rowCount(); ++i)
            queue.enqueue(item->child(i));
    }
    return walk;
}
