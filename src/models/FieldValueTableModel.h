#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <optional>

// Two columns, "Field" and "Value", over a fixed list of field names: the base of the header and
// property docks. Subclasses give the value of a row for the shown message.
class FieldValueTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int COLUMN_COUNT = 2;

    int getColumnCount() const { return COLUMN_COUNT; }
    int getRowCount() const { return int(fieldNames.size()); }
    // "Field" and "Value"; no value for any other column.
    QVariant getColumnName(int col) const;
    // The row's title; the empty text outside the range.
    QString getFieldName(int row) const;
    QVariant getValueAt(int row, int col) const;
    std::optional<QPair<QString, QVariant>> getRowData(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    FieldValueTableModel(LanguageBundle::Ptr labels, QStringList fieldNames, QObject* parent);
    virtual QVariant valueOf(int row) const = 0;
    // Call after the shown message changed.
    void valuesChanged();

    LanguageBundle::Ptr labels;

private:
    QStringList fieldNames;
};
