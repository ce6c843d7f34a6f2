/*
 * Keeps a list of row numbers into a wrapped model and sorts that list, leaving the wrapped
 * model's own order alone. Reads and writes arrive with a displayed row, which is looked up in the
 * list to find the wrapped row. A change of column, direction, model or list ends in
 * reSortAndAnnounce, which sorts and sends the views a reset. The pointer to the wrapped model
 * turns null when that model is destroyed, so it is tested before use.
 */
#include "utils/gui/models/SortTableModel.h"

#include "utils/handlers/Logger.h"

#include <QHeaderView>
#include <QTableView>

SortTableModel::SortTableModel(QAbstractItemModel* model, int sortColumn, QObject* parent)
    : QAbstractTableModel(parent), model(model), sortColumn(sortColumn) {
    buildRows();
    reSortAndAnnounce();
}

int SortTableModel::getColumnCount() const {
    return model ? model->columnCount() : 0;
}

QVariant SortTableModel::getColumnName(int c) const {
    return model ? model->headerData(c, Qt::Horizontal, Qt::DisplayRole) : QVariant();
}

// r is a displayed position: if the list holds 4, 0, 2, then r = 0 reads wrapped row 4. A position
// outside the list gives an empty value.
QVariant SortTableModel::getValueAt(int r, int c) const {
    if (!model || r < 0 || r >= rows.size())
        return QVariant();
    return model->index(rows.at(r).index, c).data(Qt::DisplayRole);
}

void SortTableModel::setValueAt(const QVariant& value, int r, int c) {
    if (model && r >= 0 && r < rows.size())
        model->setData(model->index(rows.at(r).index, c), value, Qt::EditRole);
}

// Starts from the order 0, 1, 2 and so on, which sorting then permutes. Without a model the list
// is empty.
void SortTableModel::buildRows() {
    rows.clear();
    const int count = model ? model->rowCount() : 0;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(Row{i});
}

int SortTableModel::compareRows(const Row& a, const Row& b) const {
    const QVariant va = model ? model->index(a.index, sortColumn).data(Qt::DisplayRole) : QVariant();
    const QVariant vb = model ? model->index(b.index, sortColumn).data(Qt::DisplayRole) : QVariant();
    int result;
    if (va.typeId() == QMetaType::Int && vb.typeId() == QMetaType::Int)
        result = va.toInt() < vb.toInt() ? -1 : (va.toInt() > vb.toInt() ? 1 : 0);
    else if (va.typeId() == QMetaType::QString && vb.typeId() == QMetaType::QString)
        result = va.toString().compare(vb.toString(), Qt::CaseSensitive);
    else
        result = a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
    // Descending order negates the result: 3 against 7 gives -1 ascending and 1 descending, so 7
    // comes first. The fallback by row number is turned round as well.
    return sortOrder ? result : -result;
}

void SortTableModel::sortRows() {
    // A plain merge sort: stable, and safe although mixed kinds make the order non-transitive.
    QList<Row> buffer(rows.size());
    // Merges neighbouring runs of width 1, 2, 4 and so on until one run covers the list; 5 rows
    // take three passes. A list of 0 or 1 rows skips the loop.
    for (qsizetype width = 1; width < rows.size(); width *= 2) {
        for (qsizetype lo = 0; lo < rows.size(); lo += 2 * width) {
            // The limits handle a short tail: with 5 rows, width 1 and lo 4, mid and hi are both
            // 5, so the last row is copied over alone.
            const qsizetype mid = qMin(lo + width, rows.size());
            const qsizetype hi = qMin(lo + 2 * width, rows.size());
            qsizetype i = lo, j = mid, k = lo;
            // The right run wins only when its entry sorts strictly before the left one; on a tie
            // the left entry goes first, which keeps the sort stable.
            while (i < mid && j < hi)
                buffer[k++] = compareRows(rows[j], rows[i]) < 0 ? rows[j++] : rows[i++];
            while (i < mid)
                buffer[k++] = rows[i++];
            while (j < hi)
                buffer[k++] = rows[j++];
        }
        rows.swap(buffer);
    }
}

void SortTableModel::reSortAndAnnounce() {
    beginResetModel();
    sortRows();
    endResetModel();
}

void SortTableModel::sort(int column) {
    Logger::log(MY_NAME, "sort", "column=" + QString::number(column));
    sortColumn = column;
    reSortAndAnnounce();
}

void SortTableModel::setSortColumn(int column) {
    sortColumn = column;
    reSortAndAnnounce();
}

void SortTableModel::setSortOrder(bool ascending) {
    sortOrder = ascending;
    reSortAndAnnounce();
}

void SortTableModel::addRow() {
    rows.append(Row{int(rows.size())});
    reSortAndAnnounce();
}

void SortTableModel::removeRow(int displayPosition) {
    if (displayPosition < 0 || displayPosition >= rows.size())
        return;
    rows.removeAt(displayPosition);
    reSortAndAnnounce();
}

void SortTableModel::updateModel(QAbstractItemModel* newModel, int newSortColumn) {
    model = newModel;
    sortColumn = newSortColumn;
    buildRows();
    reSortAndAnnounce();
}

// The header reports the logical column, so the number still fits after the user has dragged
// columns about.
void SortTableModel::addMouseListener(QTableView* table) {
    connect(table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int logicalIndex) { sort(logicalIndex); });
}

int SortTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int SortTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getColumnCount();
}

QVariant SortTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant SortTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return getColumnName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
