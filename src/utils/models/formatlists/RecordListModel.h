/*
 * Keeps a list of records and wraps its changes in the notifications Qt's views rely on.
 * Subclasses supply data() and reach a record through recordAt, which also filters out unusable
 * indexes. A subclass that changes records() directly has to send the matching notifications
 * itself.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// A table of records, one per row, under fixed headings: what the format lists and the layout editors'
// row tables share. Every change tells the views.
template <class Record> class RecordListModel : public QAbstractTableModel {
public:
    RecordListModel(QStringList columnNames, QList<Record> tableData, QObject* parent)
        : QAbstractTableModel(parent), columnNames_(std::move(columnNames)), tableData_(std::move(tableData)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // Cells have no children, so a valid parent gets 0 rows.
        return parent.isValid() ? 0 : int(tableData_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columnNames_.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnNames_.size())
            return columnNames_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // Not range checked: row must lie in 0 to rowCount() - 1.
    const Record& getRowData(int row) const { return tableData_[row]; }
    const QList<Record>& rows() const { return tableData_; }
    void removeRow(int row) {
        if (row < 0 || row >= tableData_.size())
            return;
        // Has to precede the removal, so that views and persistent indexes can adjust.
        beginRemoveRows({}, row, row);
        tableData_.removeAt(row);
        endRemoveRows();
    }
    void updateRow(const Record& record, int row) {
        if (row < 0 || row >= tableData_.size())
            return;
        tableData_[row] = record;
        // Covers the whole row, since a new record may change every cell.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    void setAllRowData(QList<Record> list) {
        beginResetModel();
        tableData_ = std::move(list);
        endResetModel();
    }

protected:
    // The record of a valid index, for data(); nullptr otherwise.
    const Record* recordAt(const QModelIndex& index) const {
        // The pointer refers into tableData_, so it must not be kept across a change to the list.
        return index.isValid() && index.row() < tableData_.size() ? &tableData_[index.row()] : nullptr;
    }
    QList<Record>& records() { return tableData_; }

private:
    QStringList columnNames_;
    QList<Record> tableData_;
};
