/*
 * Serves a list of formats as a flat table: column 0 shows the format name, later columns the
 * target objects. Removing or updating signals just the row concerned, while setAllRowData swaps
 * the whole list under a model reset. indexOfId finds a format again by its id, since a row number
 * may belong to another format after a removal or a reload.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The list of one kind of user format: the format name and the object names it is meant for. Rows keep
// the store's order (by name); a renamed row stays where it is until the list is read again.
template <class Format>
class FormatTableModel : public QAbstractTableModel {
public:
    FormatTableModel(QStringList columnNames, QList<Format> tableData, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columnNames_(std::move(columnNames)), tableData_(std::move(tableData)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(tableData_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columnNames_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= tableData_.size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == 0 ? Qt::AlignCenter : Qt::AlignLeading | Qt::AlignVCenter);
        // The tooltip repeats the cell's text, so a text cut short by a narrow column can still be
        // read.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        const Format& f = tableData_[index.row()];
        return index.column() == 0 ? f.getFormatName() : f.getTargetObjects();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnNames_.size())
            return columnNames_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // The reference points into the list, so it must not be kept across a change of the rows. row
    // must be in range.
    const Format& getRowData(int row) const { return tableData_[row]; }
    // The whole name, letter case significant.
    bool existsInTable(const QString& name) const {
        for (const Format& f : tableData_)
            if (f.getFormatName() == name)
                return true;
        return false;
    }
    void removeRow(int row) {
        if (row < 0 || row >= tableData_.size())
            return;
        beginRemoveRows({}, row, row);
        tableData_.removeAt(row);
        endRemoveRows();
    }
    void updateRow(const Format& format, int row) {
        // A row out of range, such as the -1 that indexOfId gives for an unknown id, changes
        // nothing.
        if (row < 0 || row >= tableData_.size())
            return;
        tableData_[row] = format;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // A reset makes views drop their selection and indexes, so a caller that wants the same format
    // selected again has to look up its row afterwards.
    void setAllRowData(QList<Format> list) {
        beginResetModel();
        tableData_ = std::move(list);
        endResetModel();
    }
    // Gives the first row with this id, or -1 when there is none.
    int indexOfId(int id) const {
        for (int i = 0; i < tableData_.size(); ++i)
            if (tableData_[i].getId() == id)
                return i;
        return -1;
    }

private:
    QStringList columnNames_;
    QList<Format> tableData_;
};
