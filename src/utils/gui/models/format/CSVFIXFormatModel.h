#pragma once

#include "utils/gui/models/format/FormatTableModel.h"
#include "utils/gui/objects/format/CSVFIXFormatObject.h"

// The CSV and FIX pages' list of formats.
class CSVFIXFormatModel : public FormatTableModel<CSVFIXFormatObject> {
public:
    static constexpr const char* MY_NAME = "CSVFIXFormatModel";
    using FormatTableModel::FormatTableModel;
};
