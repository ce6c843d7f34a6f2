/*
 * Builds the title, width and alignment of each message header column from parallel tables that
 * share one index.
 */
#include "mqtt/hdrs/MHColumnHeader.h"

#include "mqtt/hdrs/ColumnTitle.h"

// The order must match WIDTHS and the cases of MHColumns::getColumnData, or titles end up over the
// wrong values.
const std::array<const char*, MHColumnHeader::COLUMN_COUNT> MHColumnHeader::KEYS{
    "tp.datalength",     "cb.duplicate",      "pane.messageid", "lbl.mutable",       "pane.qos",
    "pane.receiveddate", "pane.receivedtime", "cb.retained",    "dialog.topicstring"};

namespace {
constexpr std::array<int, MHColumnHeader::COLUMN_COUNT> WIDTHS{10, 8, 10, 8, 6, 11, 14, 8, 40};
}

MHColumnHeader::MHColumnHeader(const LanguageBundle& labels) {
    for (int i = 0; i < COLUMN_COUNT; ++i) {
        // Index 8, the topic, is the only left-aligned column.
        const int alignment = i == 8 ? ColumnHeaderData::LEFT : ColumnHeaderData::CENTER;
        chd[size_t(i)] = ColumnHeaderData(columnTitle(labels, KEYS[size_t(i)]), WIDTHS[size_t(i)], alignment, i);
    }
}

const ColumnHeaderData& MHColumnHeader::getMHColumnHeaderData(int i) const {
    return (i >= 0 && i < COLUMN_COUNT) ? chd[size_t(i)] : chd[0];
}
