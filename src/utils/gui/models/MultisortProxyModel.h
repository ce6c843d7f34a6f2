#pragma once

#include <QList>
#include <QSortFilterProxyModel>

class QTableView;

// One key of a table's sort: a model column and its order.
struct SortKey {
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool operator==(const SortKey&) const = default;
};

// Sorts the rows of its source by several columns, the first key deciding first.
class MultisortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSortKeys(const QList<SortKey>& keys);
    const QList<SortKey>& getSortKeys() const { return keys_; }

    // The sort keys of the model behind a table: every key of a multi-sort proxy, the one column of a
    // plain sorting proxy, none otherwise.
    static QList<SortKey> sortKeysOf(const QTableView* table);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QList<SortKey> keys_;
};
