/*
 * Presents rows of values as a Qt table and wraps each change in the signals that attached views
 * need to stay in step. Reads go through getValueAt, where a cell that does not exist gives an
 * invalid QVariant. Rows may differ in length, so validCell checks a column against its own row
 * and not against the column names.
 */
#include "models/CellTableModel.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
bool isPicture(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::QIcon || type == QMetaType::QPixmap || type == QMetaType::QImage;
}
} // namespace

CellTableModel::CellTableModel(const QStringList& columnNames, const Cells& cells, QObject* parent)
    : QAbstractTableModel(parent), columnNames(columnNames), cells(cells) {}

QMetaType CellTableModel::getColumnClass(int col) const {
    if (cells.isEmpty() || col < 0 || col >= cells.first().size())
        return QMetaType();
    return cells.first().at(col).metaType();
}

QString CellTableModel::getColumnName(int col) const {
    return col >= 0 && col < columnNames.size() ? columnNames.at(col) : QString();
}

bool CellTableModel::validCell(int row, int col) const {
    return row >= 0 && row < cells.size() && col >= 0 && col < cells.at(row).size();
}

QVariant CellTableModel::getValueAt(int row, int col) const {
    return validCell(row, col) ? cells.at(row).at(col) : QVariant();
}

void CellTableModel::setValueAt(const QVariant& value, int row, int col) {
    if (!validCell(row, col))
        return;
    // Writing detaches the implicitly shared lists, so a copy the caller kept of the cells stays
    // as it was.
    cells[row][col] = value;
    // A row may hold values past the last column; those are not cells of the table.
    if (col < getColumnCount()) {
        const QModelIndex changed = index(row, col);
        emit dataChanged(changed, changed);
    }
}

void CellTableModel::moveDown(int row) {
    // The last row has no lower neighbour to swap with. In an empty table the bound is -1, so row
    // 0 is turned away too.
    if (row < 0 || row >= cells.size() - 1)
        return;
    // Qt counts the destination before the move: row + 2 puts the row after its lower neighbour.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), row + 2);
    cells.swapItemsAt(row, row + 1);
    endMoveRows();
}

void CellTableModel::moveUp(int row) {
    if (row < 1 || row >= cells.size())
        return;
    // Moving up, the destination is simply the row to land before: row 3 passes 2.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), row - 1);
    cells.swapItemsAt(row - 1, row);
    endMoveRows();
}

int CellTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getColumnCount();
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const QVariant value = getValueAt(index.row(), index.column());
    switch (role) {
    case Qt::DecorationRole:
        return isPicture(value) ? value : QVariant();
    case Qt::DisplayRole:
        if (!value.isValid() || isPicture(value))
            return QVariant();
        // Custom types have ids from QMetaType::User up and are turned into text here; built-in
        // values pass unchanged, so the view's delegate can format numbers and dates itself.
        return value.typeId() >= QMetaType::User ? QVariant(value.toString()) : value;
    case Qt::UserRole:
        return value;
    default:
        return QVariant();
    }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers come from the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return getColumnName(section);
}

Qt::ItemFlags CellTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool CellTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row + count > cells.size())
        return false;
    // Qt takes the last row inclusively: row 2 with count 3 announces rows 2 to 4.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    cells.remove(row, count);
    endRemoveRows();
    return true;
}

void CellTableModel::replaceCells(const Cells& rows) {
    // A reset makes views drop their selection and persistent indexes; the column names stay.
    beginResetModel();
    cells = rows;
    endResetModel();
}
