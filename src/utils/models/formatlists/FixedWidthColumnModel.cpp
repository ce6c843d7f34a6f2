/*
 * Shows a field's stored values as cells, with both type codes turned into labels, and proposes
 * where a further field begins.
 */
#include "utils/models/formatlists/FixedWidthColumnModel.h"

QVariant FixedWidthColumnModel::data(const QModelIndex& index, int role) const {
    if (!recordAt(index) || role != Qt::DisplayRole)
        return {};
    const FixedWidthColumnObject& c = getRowData(index.row());
    switch (index.column()) {
    case 0:
        return c.getColumnName();
    case 1:
        return typeLabel(c.getType());
    case START_COLUMN:
        return c.getStartPos();
    case LENGTH_COLUMN:
        return c.getLength();
    case 4:
        return typeLabel(c.getDisplayType());
    default:
        return QString();
    }
}

// Stored start positions are not consulted: lengths 10 and 5 give 16, even with a gap between
// them.
int FixedWidthColumnModel::proposedStart() const {
    int start = 1;
    for (const FixedWidthColumnObject& c : rows())
        start += c.getLength();
    return start;
}
