/*
 * Turns one message into a field-value table: titles supplies the names once, at construction, and
 * valueOf reads a single field each time it is asked.
 */
#include "models/MHModel.h"

#include "mqtt/hdrs/ColumnTitle.h"
#include "mqtt/hdrs/MHColumnHeader.h"

QStringList MHModel::titles(const LanguageBundle& labels) {
    QStringList out;
    for (int i = 0; i < MH_ROW_COUNT; ++i) {
        // The dock spells the QoS row out in full.
        const char* key = i == MHColumnHeader::QOS_INDEX ? "pane.qualityofservice" : MHColumnHeader::KEYS[size_t(i)];
        out << columnTitle(labels, key);
    }
    return out;
}

MHModel::MHModel(LanguageBundle::Ptr labels, QObject* parent) : FieldValueTableModel(labels, titles(*labels), parent) {}

MHModel::MHModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent) : MHModel(labels, parent) {
    msg = message;
}

QVariant MHModel::valueOf(const MyMqttMessage& message, int row) const {
    // Row i must mean the same field in Sorted as in KEYS, or values would stand beside the wrong
    // names.
    return MHColumns(&message, labels).getColumnData(MHColumnHeader::Sorted[size_t(row)]);
}
