#pragma once

#include "utils/models/formatlists/FormatTableModel.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

// The fixed-width page's list of formats.
class FixedWidthFormatModel : public FormatTableModel<FixedWidthFormatObject> {
public:
    using FormatTableModel::FormatTableModel;
};
