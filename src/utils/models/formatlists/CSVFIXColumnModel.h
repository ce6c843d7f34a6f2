#pragma once

#include "utils/models/formatlists/ColumnTableModel.h"
#include "utils/objects/format/CSVFIXColumnObject.h"

// The columns of the CSV and FIX layout editors: name and type for table sorting.
class CSVFIXColumnModel : public ColumnTableModel<CSVFIXColumnObject> {
public:
    static constexpr const char* MY_NAME = "CSVFIXColumnModel";

    using ColumnTableModel::ColumnTableModel;
    QVariant data(const QModelIndex& index, int role) const override;
};
