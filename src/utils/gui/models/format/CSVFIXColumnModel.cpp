#include "utils/gui/models/format/CSVFIXColumnModel.h"

QVariant CSVFIXColumnModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeading | Qt::AlignVCenter : Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const CSVFIXColumnObject& c = getRowData(index.row());
    if (index.column() == 0)
        return c.getColumnName();
    if (index.column() == 1)
        return typeLabel(c.getDisplayType());
    return QString();
}
