#pragma once

#include "utils/objects/constants/FormatColumnConstants.h"

#include <QString>

// One column of a CSV or FIX user format. Columns are positional: the n-th record names the n-th field of
// each payload record, and its display type says how the viewer converts and sorts that field.
class CSVFIXColumnObject {
public:
    CSVFIXColumnObject() = default;
    CSVFIXColumnObject(int id, int formatId, QString columnName, int displayType)
        : id_(id), formatId_(formatId), columnName_(std::move(columnName)), displayType_(displayType) {}

    const QString& getColumnName() const { return columnName_; }
    void setColumnName(const QString& name) { columnName_ = name; }
    int getDisplayType() const { return displayType_; }
    void setDisplayType(int displayType) { displayType_ = displayType; }
    int getFormatId() const { return formatId_; }
    void setFormatId(int formatId) { formatId_ = formatId; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }

private:
    int id_ = -1;
    int formatId_ = -1;
    QString columnName_;
    int displayType_ = FormatColumnConstants::DISPLAY_TYPE_STRING;
};
