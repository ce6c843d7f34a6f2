#pragma once

#include <QAbstractItemModel>
#include <QStringList>

namespace tolvex::test {

// A table as shown: the header names, then each row's cells, each line joined by "|".
inline QStringList shownTable(const QAbstractItemModel* m) {
    QStringList names;
    for (int c = 0; c < m->columnCount(); ++c)
        names << m->headerData(c, Qt::Horizontal).toString();
    QStringList out{names.join(u'|')};
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        out << cells.join(u'|');
    }
    return out;
}

} // namespace tolvex::test
