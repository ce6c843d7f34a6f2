/*
 * Serves rows that arrive in batches to a Qt table view, with names and display types kept per
 * column. reset() empties the model and installs names, types and a fallback for missing names;
 * appendRows() then adds rows and widens the table to the longest row seen so far. Rows may differ
 * in length, and a cell past the end of its row reads as an empty QVariant. Views get a cell's
 * text under DisplayRole and its untouched value under UserRole.
 */
#include "utils/gui/models/formats/UserFormatTableModel.h"

#include "utils/objects/constants/FormatColumnConstants.h"

#include <QLocale>

#include <charconv>

UserFormatTableModel::UserFormatTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void UserFormatTableModel::reset(const QStringList& newNames, const QList<int>& newTypes, NameFiller newFiller) {
    beginResetModel();
    rows.clear();
    names = newNames;
    displayTypes = newTypes;
    filler = std::move(newFiller);
    // The width comes from the rows alone, so there are no columns after a reset, however many
    // names were given, until the first batch arrives.
    columns = 0;
    endResetModel();
}

void UserFormatTableModel::appendRows(QList<Row>&& batch) {
    if (batch.isEmpty())
        return;
    int widest = columns;
    for (const Row& row : batch)
        widest = std::max(widest, int(row.size()));
    // Columns grow before the rows go in, each change within its own begin/end pair. With 3
    // columns and a widest new row of 5 cells, columns 3 to 4 are announced.
    if (widest > columns) {
        beginInsertColumns(QModelIndex(), columns, widest - 1);
        columns = widest;
        endInsertColumns();
    }
    const int first = int(rows.size());
    beginInsertRows(QModelIndex(), first, first + int(batch.size()) - 1);
    rows.append(std::move(batch));
    endInsertRows();
}

QVariant UserFormatTableModel::valueAt(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0)
        return {};
    const Row& cells = rows[row];
    return column < cells.size() ? cells[column] : QVariant();
}

int UserFormatTableModel::displayTypeOf(int column) const {
    return column >= 0 && column < displayTypes.size() ? displayTypes[column]
                                                       : FormatColumnConstants::DISPLAY_TYPE_STRING;
}

// Holds only while the numeric codes form one unbroken run from DOUBLE to SHORT.
bool UserFormatTableModel::isNumericType(int code) {
    return code >= FormatColumnConstants::DISPLAY_TYPE_DOUBLE && code <= FormatColumnConstants::DISPLAY_TYPE_SHORT;
}

QString UserFormatTableModel::textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float: {
        // The shortest text that reads back as the same single-precision number.
        char buffer[32];
        // to_chars writes no terminating zero, so the length is passed on. Widening to double
        // first would show 0.1f as 0.10000000149011612.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.toFloat()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    default:
        return value.toString();
    }
}

int UserFormatTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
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
        return valueAt(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QString UserFormatTableModel::nameOf(int column) const {
    // headerData() has already ruled out negative columns. Columns past the given names ask the
    // filler, or stay blank without one.
    if (column < names.size())
        return names[column];
    return filler ? filler(column) : QString();
}

QVariant UserFormatTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rows.size() ? QVariant(section + 1) : QVariant();
    return section < columns ? QVariant(nameOf(section)) : QVariant();
}

Qt::ItemFlags UserFormatTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
