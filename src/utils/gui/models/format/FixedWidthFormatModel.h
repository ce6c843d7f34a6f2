#pragma once

#include "utils/gui/models/format/FormatTableModel.h"
#include "utils/gui/objects/format/FixedWidthFormatObject.h"

// The fixed-width page's list of formats.
class FixedWidthFormatModel : public FormatTableModel<FixedWidthFormatObject> {
public:
    using FormatTableModel::FormatTableModel;
};
