#pragma once

#include "utils/models/formatlists/FormatTableModel.h"
#include "utils/objects/format/CSVFIXFormatObject.h"

// The CSV and FIX pages' list of formats.
class CSVFIXFormatModel : public FormatTableModel<CSVFIXFormatObject> {
public:
    static constexpr const char* MY_NAME = "CSVFIXFormatModel";
    using FormatTableModel::FormatTableModel;
};
