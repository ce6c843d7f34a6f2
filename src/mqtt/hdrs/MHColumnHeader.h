#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ColumnHeaderData.h"

#include <array>

// The nine header columns a message table can show before its data columns.
class MHColumnHeader {
public:
    static constexpr int COLUMN_COUNT = 9;
    static constexpr int QOS_INDEX = 4;
    static constexpr std::array<int, COLUMN_COUNT> Sorted{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Title keys in index order.
    static const std::array<const char*, COLUMN_COUNT> KEYS;

    explicit MHColumnHeader(const LanguageBundle& labels);

    // The first description for an index outside the set.
    const ColumnHeaderData& getMHColumnHeaderData(int i) const;
    const std::array<ColumnHeaderData, COLUMN_COUNT>& getMHColumnHeadersData() const { return chd; }

private:
    std::array<ColumnHeaderData, COLUMN_COUNT> chd;
};
