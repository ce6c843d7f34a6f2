/*
 * Turns one layout column into two display cells, its name and its type label; other roles get an
 * invalid value.
 */
#include "utils/models/formatlists/CSVFIXColumnModel.h"

QVariant CSVFIXColumnModel::data(const QModelIndex& index, int role) const {
    if (!recordAt(index) || role != Qt::DisplayRole)
        return {};
    const CSVFIXColumnObject& c = getRowData(index.row());
    if (index.column() == 0)
        return c.getColumnName();
    if (index.column() == 1)
        return typeLabel(c.getDisplayType());
    return QString();
}
