/*
 * Builds the descriptions of the MQTT 5 property rows by joining title keys, widths and alignment
 * on a shared index.
 */
#include "mqtt/hdrs/MPColumnHeader.h"

#include "mqtt/hdrs/ColumnTitle.h"

// A key's position is its row index. MPColumns::getColumnData uses the same numbering, so a key
// inserted here shifts every later row and needs the same change there and in WIDTHS.
const std::array<const char*, MPColumnHeader::COLUMN_COUNT> MPColumnHeader::KEYS{
    "dialog.assignedclientidentifier",
    "dialog.contenttype",
    "dialog.correlationdata",
    "dialog.maximumpacketsize",
    "dialog.maximumqos",
    "dialog.messageexpiryinterval",
    "dialog.payloadformat",
    "dialog.receivemaximum",
    "dialog.retainavailable",
    "dialog.serverkeepalive",
    "dialog.serverreference",
    "dialog.sessionexpiryinterval",
    "dialog.sharedsubscriptionavailable",
    "dialog.subscriptionidentifiersavailable",
    "dialog.subscriptionidentifier",
    "dialog.subscriptionidentifiers",
    "dialog.topicalias",
    "dialog.topicaliasmaximum",
    "dialog.wildcardsubscriptionsavailable",
    "dialog.willdelayinterval"};

namespace {
constexpr std::array<int, MPColumnHeader::COLUMN_COUNT> WIDTHS{10, 8,  10, 8,  6, 8,  11, 14, 11, 40,
                                                               40, 10, 14, 40, 8, 10, 8,  6,  40, 8};
// These are exactly the four rows with width 40: server keep alive, server reference, subscription
// identifiers available and wildcard subscriptions available. Change the two together.
bool leftAligned(int i) {
    return i == 9 || i == 10 || i == 13 || i == 18;
}
} // namespace

MPColumnHeader::MPColumnHeader(const LanguageBundle& labels) {
    for (int i = 0; i < COLUMN_COUNT; ++i) {
        const int alignment = leftAligned(i) ? ColumnHeaderData::LEFT : ColumnHeaderData::CENTER;
        chd[size_t(i)] = ColumnHeaderData(columnTitle(labels, KEYS[size_t(i)]), WIDTHS[size_t(i)], alignment, i);
    }
}

// An index out of range, such as -1 or 20, gives the first description instead of reading past the
// array.
const ColumnHeaderData& MPColumnHeader::getMPColumnHeaderData(int i) const {
    return (i >= 0 && i < COLUMN_COUNT) ? chd[size_t(i)] : chd[0];
}
