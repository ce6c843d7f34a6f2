/*
 * Lays a message's properties out as name and value rows: the names are fixed from KEYS at
 * construction, the values are looked up per call in valueOf.
 */
#include "models/MPModel.h"

#include "mqtt/hdrs/ColumnTitle.h"
#include "mqtt/hdrs/MPColumnHeader.h"

QStringList MPModel::titles(const LanguageBundle& labels) {
    QStringList out;
    for (const char* key : MPColumnHeader::KEYS)
        out << columnTitle(labels, key);
    return out;
}

MPModel::MPModel(LanguageBundle::Ptr labels, QObject* parent) : FieldValueTableModel(labels, titles(*labels), parent) {}

MPModel::MPModel(const MyMqttMessage& message, LanguageBundle::Ptr labels, QObject* parent) : MPModel(labels, parent) {
    msg = message;
}

QVariant MPModel::valueOf(const MyMqttMessage& message, int row) const {
    // Sorted has to follow the order of KEYS, which named the rows.
    return MPColumns(&message, labels).getColumnData(MPColumnHeader::Sorted[size_t(row)]);
}
