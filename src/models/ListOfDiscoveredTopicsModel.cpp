/*
 * Feeds views with a flat table of topics held as rows of QVariant cells. The Qt overrides answer
 * through the plain accessors, which check their own bounds and so also serve callers with raw row
 * numbers. Contents change only in setTableData, as a full model reset; removeAll is that call
 * with no rows.
 */
#include "models/ListOfDiscoveredTopicsModel.h"

ListOfDiscoveredTopicsModel::ListOfDiscoveredTopicsModel(LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), labels(std::move(labels)) {}

ListOfDiscoveredTopicsModel::ListOfDiscoveredTopicsModel(const Rows& tableData, LanguageBundle::Ptr labels,
                                                         QObject* parent)
    : QAbstractTableModel(parent), labels(std::move(labels)), tableData(tableData) {}

QString ListOfDiscoveredTopicsModel::getColumnName(int col) const {
    if (col != 0 || !labels)
        return QString();
    return labels->getString(QStringLiteral("dialog.topicstring"));
}

QVariant ListOfDiscoveredTopicsModel::getValueAt(int row, int col) const {
    // The column is checked against the row's own length, not COLUMN_COUNT: a second cell in a row
    // can be read here with col 1, though views are told of one column.
    if (row < 0 || row >= tableData.size() || col < 0 || col >= tableData.at(row).size())
        return QVariant();
    return tableData.at(row).at(col);
}

ListOfDiscoveredTopicsModel::Row ListOfDiscoveredTopicsModel::getRowData(int row) const {
    return row >= 0 && row < tableData.size() ? tableData.at(row) : Row();
}

void ListOfDiscoveredTopicsModel::removeAll() {
    setTableData(Rows());
}

void ListOfDiscoveredTopicsModel::setTableData(const Rows& rows) {
    beginResetModel();
    tableData = rows;
    endResetModel();
}

int ListOfDiscoveredTopicsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int ListOfDiscoveredTopicsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ListOfDiscoveredTopicsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole))
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant ListOfDiscoveredTopicsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers come from the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return getColumnName(section);
}
