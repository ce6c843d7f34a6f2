/*
 * Supplies the cells of a CSV or FIX column table: column 0 shows the name, column 1 the type
 * label, later columns an empty text. Roles other than display go to alignmentOrNothing.
 */
#include "utils/gui/models/format/CSVFIXColumnModel.h"

QVariant CSVFIXColumnModel::data(const QModelIndex& index, int role) const {
    if (!recordAt(index))
        return {};
    if (role != Qt::DisplayRole)
        return alignmentOrNothing(index, role);
    const CSVFIXColumnObject& c = getRowData(index.row());
    if (index.column() == 0)
        return c.getColumnName();
    if (index.column() == 1)
        return typeLabel(c.getDisplayType());
    return QString();
}
