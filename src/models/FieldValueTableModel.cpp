/*
 * Shows one message as rows of field name and value, asking the subclass through valueOf whenever
 * a value is read. setTableData and removeAll change the stored message and then announce column 1
 * alone, since the names in column 0 are fixed at construction.
 */
#include "models/FieldValueTableModel.h"

#include "utils/handlers/Logger.h"

FieldValueTableModel::FieldValueTableModel(LanguageBundle::Ptr labels, QStringList fieldNames, QObject* parent)
    : QAbstractTableModel(parent), labels(std::move(labels)), fieldNames_(std::move(fieldNames)) {}

QVariant FieldValueTableModel::getColumnName(int col) const {
    if (col == 0)
        return labels->getString("dialog.field");
    if (col == 1)
        return labels->getString("dialog.value");
    return QVariant();
}

QString FieldValueTableModel::getFieldName(int row) const {
    return (row >= 0 && row < fieldNames_.size()) ? fieldNames_.at(row) : QString();
}

QVariant FieldValueTableModel::getValueAt(int row, int col) const {
    if (row < 0 || row >= fieldNames_.size())
        return QVariant();
    if (col == 0)
        return fieldNames_.at(row);
    // valueOf is reached only with a message present and a row inside fieldNames_, so subclasses
    // can count on both.
    if (col == 1)
        return msg ? valueOf(*msg, row) : QVariant();
    return QVariant();
}

std::optional<QPair<QString, QVariant>> FieldValueTableModel::getRowData(int row) const {
    Logger::log("getRowData()");
    if (row < 0 || row >= fieldNames_.size())
        return std::nullopt;
    // A valid row without a message still gives its name, with an invalid value; nullopt means
    // that the row does not exist.
    return QPair<QString, QVariant>(fieldNames_.at(row), msg ? valueOf(*msg, row) : QVariant());
}

int FieldValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int FieldValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant FieldValueTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant FieldValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row headers count from 1, so section 0 shows 1.
    return orientation == Qt::Horizontal ? getColumnName(section) : QVariant(section + 1);
}

void FieldValueTableModel::setTableData(const MyMqttMessage& message) {
    msg = message;
    // Without rows there is no valid index to announce. With five names the range runs from (0, 1)
    // to (4, 1).
    if (!fieldNames_.isEmpty())
        emit dataChanged(index(0, 1), index(int(fieldNames_.size()) - 1, 1));
}

void FieldValueTableModel::removeAll() {
    // The message goes before the signal, because views may read the values again while it is
    // being emitted.
    msg.reset();
    if (!fieldNames_.isEmpty())
        emit dataChanged(index(0, 1), index(int(fieldNames_.size()) - 1, 1));
}
