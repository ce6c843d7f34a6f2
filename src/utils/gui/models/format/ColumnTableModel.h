/*
 * Holds a format's columns as a changeable list behind a flat table and leaves data() to
 * subclasses. Adding, removing, replacing or moving a row is signalled to the views, with begin
 * and end calls around inserts, removals and moves so that selections follow their rows. typeLabel
 * gives subclasses the display text of a stored type code.
 */
#pragma once

#include "utils/objects/StringIntObject.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The rows of a layout editor: the fields or columns of one format, in the order Save hands them to the
// store. Cells are read-only; rows change through the editor's boxes only.
template <class Column>
class ColumnTableModel : public QAbstractTableModel {
public:
    ColumnTableModel(QStringList columnNames, QList<Column> tableData, QList<StringIntObject> formatTypes,
                     QObject* parent = nullptr)
        : QAbstractTableModel(parent), columnNames_(std::move(columnNames)), tableData_(std::move(tableData)),
          formatTypes_(std::move(formatTypes)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(tableData_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columnNames_.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnNames_.size())
            return columnNames_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // Does no range check: row must be from 0 to rowCount() - 1.
    const Column& getRowData(int row) const { return tableData_[row]; }
    const QList<Column>& rows() const { return tableData_; }
    // The comparison is exact, so names that differ only in letter case count as different.
    bool existsInTable(const QString& name) const {
        for (const Column& c : tableData_)
            if (c.getColumnName() == name)
                return true;
        return false;
    }
    void addRow(const Column& column) {
        // The new row's number is the count before the append: with 3 rows present, row 3 is
        // announced.
        beginInsertRows({}, rowCount(), rowCount());
        tableData_.append(column);
        endInsertRows();
    }
    void removeRow(int row) {
        if (row < 0 || row >= tableData_.size())
            return;
        beginRemoveRows({}, row, row);
        tableData_.removeAt(row);
        endRemoveRows();
    }
    void updateRow(const Column& column, int row) {
        if (row < 0 || row >= tableData_.size())
            return;
        tableData_[row] = column;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // Moving row 3 up means exchanging rows 2 and 3, hence swap(2). The first row stays where it
    // is.
    void moveUp(int row) {
        if (row >= 1 && row < tableData_.size())
            swap(row - 1);
    }
    void moveDown(int row) {
        if (row >= 0 && row < tableData_.size() - 1)
            swap(row);
    }
    void updateFormatId(int formatId) {
        for (Column& c : tableData_)
            c.setFormatId(formatId);
    }

protected:
    // The label of a type code: old codes 0 to 2 and unknown codes show as String.
    QString typeLabel(int code) const {
        // The code is first turned into a position in the type list; if the list is too short for
        // that position, the code number itself is shown.
        const int position = FormatColumnConstants::typeComboBoxSelection(code);
        return position < formatTypes_.size() ? formatTypes_[position].getName() : QString::number(code);
    }

private:
    void swap(int upper) {
        // Announced as the lower row moving ahead of the upper one. Qt takes the last argument as
        // the row to insert before, so describing the upper row as moving down would need upper +
        // 2 there.
        beginMoveRows({}, upper + 1, upper + 1, {}, upper);
        tableData_.swapItemsAt(upper, upper + 1);
        endMoveRows();
    }

    QStringList columnNames_;
    QList<Column> tableData_;
    QList<StringIntObject> formatTypes_;
};
