#pragma once

#include "utils/models/formatlists/ColumnTableModel.h"
#include "utils/objects/format/FixedWidthColumnObject.h"

// The fields of the fixed-width layout editor: name, field type, start, length, type for table sorting.
class FixedWidthColumnModel : public ColumnTableModel<FixedWidthColumnObject> {
public:
    static constexpr int START_COLUMN = 2;
    static constexpr int LENGTH_COLUMN = 3;

    using ColumnTableModel::ColumnTableModel;
    QVariant data(const QModelIndex& index, int role) const override;
    // 1 plus the sum of all lengths: where a field added at the end would start.
    int proposedStart() const;
};
