/*
 * Declares the titles, widths and alignments of the property rows, filled once in the constructor
 * and then only read by index.
 */
#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ColumnHeaderData.h"

#include <array>

// The twenty MQTT 5 property rows of the "Message Properties" dock.
class MPColumnHeader {
public:
    static constexpr int COLUMN_COUNT = 20;
    // The display order, here simply index order; it needs COLUMN_COUNT entries.
    static constexpr std::array<int, COLUMN_COUNT> Sorted{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static const std::array<const char*, COLUMN_COUNT> KEYS;

    explicit MPColumnHeader(const LanguageBundle& labels);

    // Falls back to the first description for an index outside 0 to 19.
    const ColumnHeaderData& getMPColumnHeaderData(int i) const;
    const std::array<ColumnHeaderData, COLUMN_COUNT>& getMPColumnHeadersData() const { return chd; }

private:
    std::array<ColumnHeaderData, COLUMN_COUNT> chd;
};
