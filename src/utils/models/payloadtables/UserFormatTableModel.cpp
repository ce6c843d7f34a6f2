/*
 * Stores the table as one flat list of cells plus, for each row, the index just past its last
 * cell, so rows may differ in width. reset empties the table and sets names and types; appendRows
 * then adds whole batches and widens the table when a longer row arrives. valueAt turns a position
 * into a cell and answers with an empty value where a row is short. textOf makes the text only
 * when a cell is displayed.
 */
#include "utils/models/payloadtables/UserFormatTableModel.h"

#include "utils/objects/constants/FormatColumnConstants.h"

#include <QLocale>

#include <charconv>

UserFormatTableModel::UserFormatTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void UserFormatTableModel::reset(const QStringList& newNames, const QList<int>& newTypes, NameFiller newFiller) {
    beginResetModel();
    cells.clear();
    ends_.clear();
    names = newNames;
    displayTypes_ = newTypes;
    filler_ = std::move(newFiller);
    // The width comes from the data, not the names: a named column appears only once some row
    // reaches it.
    columns = 0;
    endResetModel();
}

void UserFormatTableModel::appendRows(RowBatch&& batch) {
    if (batch.ends.isEmpty())
        return;
    int widest = columns;
    qsizetype start = 0;
    for (qsizetype end : batch.ends) {
        // Batch ends 3, 5 and 9 mean widths 3, 2 and 4. Starting from columns keeps the table from
        // shrinking.
        widest = std::max(widest, int(end - start));
        start = end;
    }
    if (widest > columns) {
        // Columns get their own begin and end pair before the rows. Older rows need no padding, as
        // valueAt covers their missing cells.
        beginInsertColumns(QModelIndex(), columns, widest - 1);
        columns = widest;
        endInsertColumns();
    }
    const int first = int(ends_.size());
    // Taken before the append, because batch ends count from the batch's own start: with 10 cells
    // stored, 3 and 5 become 13 and 15.
    const qsizetype offset = cells.size();
    beginInsertRows(QModelIndex(), first, first + int(batch.ends.size()) - 1);
    cells.append(std::move(batch.cells));
    for (qsizetype end : batch.ends)
        ends_.append(end + offset);
    endInsertRows();
}

void UserFormatTableModel::appendRowList(const QList<Row>& rows) {
    RowBatch batch;
    for (const Row& row : rows) {
        batch.cells.append(row);
        batch.endRow();
    }
    appendRows(std::move(batch));
}

const QVariant& UserFormatTableModel::valueAt(int row, int column) const {
    static const QVariant empty;
    if (row < 0 || row >= ends_.size() || column < 0)
        return empty;
    const qsizetype start = row == 0 ? 0 : ends_[row - 1];
    // Without this check a short row would show the next row's cells: with ends 3 and 5, row 1 has
    // only columns 0 and 1. The reference lasts only until cells changes.
    return start + column < ends_[row] ? cells[start + column] : empty;
}

int UserFormatTableModel::displayTypeOf(int column) const {
    return column >= 0 && column < displayTypes_.size() ? displayTypes_[column]
                                                        : FormatColumnConstants::DISPLAY_TYPE_STRING;
}

bool UserFormatTableModel::isNumericType(int code) {
    // Relies on the numeric codes forming one unbroken range.
    return code >= FormatColumnConstants::DISPLAY_TYPE_DOUBLE && code <= FormatColumnConstants::DISPLAY_TYPE_SHORT;
}

QString UserFormatTableModel::textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float: {
        // The shortest text that reads back as the same single-precision number.
        char buffer[32];
        // Going through double would show 0.1 as 0.10000000149011612. to_chars writes no
        // terminating zero, hence the explicit length below.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.toFloat()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    default:
        return value.toString();
    }
}

int UserFormatTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(ends_.size());
}

int UserFormatTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant UserFormatTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return textOf(valueAt(index.row(), index.column()));
    case Qt::UserRole:
        // Hands out the typed value, not its text.
        return valueAt(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QString UserFormatTableModel::nameOf(int column) const {
    if (column < names.size())
        return names[column];
    // The filler gets the column's position in the table, not its distance past the last name.
    return filler_ ? filler_(column) : QString();
}

QVariant UserFormatTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < ends_.size() ? QVariant(section + 1) : QVariant();
    return section < columns ? QVariant(nameOf(section)) : QVariant();
}

Qt::ItemFlags UserFormatTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
