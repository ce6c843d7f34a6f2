/*
 * Orders rows by a list of keys: setSortKeys stores the list and starts the proxy's sort, whose
 * comparisons come back to lessThan, which walks the keys until one decides.
 */
#include "utils/gui/models/MultisortProxyModel.h"

#include <QTableView>

void MultisortProxyModel::setSortKeys(const QList<SortKey>& newKeys) {
    keys_ = newKeys;
    if (keys_.isEmpty()) {
        // Column -1 puts the proxy back into the row order of its source.
        sort(-1);
        return;
    }
    // The proxy sorts ascending by the first key and lessThan applies every key's own order.
    invalidate();
    sort(keys_.first().column, Qt::AscendingOrder);
}

bool MultisortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    for (const SortKey& key : keys_) {
        const QVariant a = sourceModel()->index(left.row(), key.column, left.parent()).data(sortRole());
        const QVariant b = sourceModel()->index(right.row(), key.column, right.parent()).data(sortRole());
        const auto order = QVariant::compare(a, b);
        if (order == QPartialOrdering::Equivalent || order == QPartialOrdering::Unordered)
            continue;
        const bool less = order == QPartialOrdering::Less;
        // Under a descending key, 5 against 3 is not less, so the answer is true and the row with
        // 5 comes first.
        return key.order == Qt::AscendingOrder ? less : !less;
    }
    // Rows that no key separates fall back to their source order.
    return left.row() < right.row();
}

QList<SortKey> MultisortProxyModel::sortKeysOf(const QTableView* table) {
    if (!table)
        return {};
    if (auto* multi = qobject_cast<const MultisortProxyModel*>(table->model()))
        return multi->getSortKeys();
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(table->model()); proxy && proxy->sortColumn() >= 0)
        return {SortKey{proxy->sortColumn(), proxy->sortOrder()}};
    return {};
}
