#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <optional>

// Two columns, "Field" and "Value", over a fixed list of field names and the one message shown: the
// base of the header and property docks. Subclasses give the value of a row for that message.
class FieldValueTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int COLUMN_COUNT = 2;

    int getColumnCount() const { return COLUMN_COUNT; }
    int getRowCount() const { return int(fieldNames_.size()); }
    // "Field" and "Value"; no value for any other column.
    QVariant getColumnName(int col) const;
    // The row's title; the empty text outside the range.
    QString getFieldName(int row) const;
    QVariant getValueAt(int row, int col) const;
    std::optional<QPair<QString, QVariant>> getRowData(int row) const;
    // Shows a copy of the message.
    void setTableData(const MyMqttMessage& message);
    // Shows no message: every value empty, the field names stay.
    void removeAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    FieldValueTableModel(LanguageBundle::Ptr labels, QStringList fieldNames, QObject* parent);
    // The row's value for the shown message.
    virtual QVariant valueOf(const MyMqttMessage& message, int row) const = 0;

    LanguageBundle::Ptr labels;
    std::optional<MyMqttMessage> msg;

private:
    QStringList fieldNames_;
};
