/*
 * Sorts a user format table by its cell values and adds what depends on the displayed order: row
 * stripes and row numbers. lessThan gets source indexes, so it reads the table directly. Columns
 * of a numeric type compare as numbers; other columns, and pairs of cells that are both not
 * numbers, compare as collated text.
 */
#include "utils/gui/models/formats/UserFormatSortModel.h"

#include "utils/gui/models/formats/UserFormatTableModel.h"

#include <QBrush>

#include <cmath>

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

bool isWhole(const QVariant& v) {
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short;
}

} // namespace

UserFormatSortModel::UserFormatSortModel(UserFormatTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), table(source) {
    // Digits compare as characters, so the text "10" sorts before the text "9".
    collator.setNumericMode(false);
    setSourceModel(source);
}

QVariant UserFormatSortModel::data(const QModelIndex& index, int role) const {
    // The stripe follows the displayed row, not the source row, so the shading still alternates
    // after a sort.
    if (role == Qt::BackgroundRole && index.isValid())
        return index.row() % 2 == 0 ? QVariant(QBrush(LightLightGray)) : QVariant();
    return QSortFilterProxyModel::data(index, role);
}

QVariant UserFormatSortModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return section + 1;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool UserFormatSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = table->valueAt(left.row(), left.column());
    const QVariant b = table->valueAt(right.row(), right.column());
    if (UserFormatTableModel::isNumericType(table->displayTypeOf(left.column()))) {
        const bool na = isNumber(a), nb = isNumber(b);
        // Qt asks with the operands swapped for a descending sort; answering by the order keeps the
        // cells that are not numbers at the end both ways.
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // For a number and a text, ascending asks with the number on the left: na is true and
        // equals ascending, so the number goes first. Descending asks with the text on the left:
        // na is false and equals ascending again, so the number still goes first.
        if (na != nb)
            return na == ascending;
        if (na) {
            // Whole numbers compare as 64-bit integers, because a double cannot tell all
            // neighbours apart above 2 to the power of 53.
            if (isWhole(a) && isWhole(b))
                return a.toLongLong() < b.toLongLong();
            const double x = a.toDouble(), y = b.toDouble();
            if (std::isnan(x) || std::isnan(y)) // not a number sorts after every number, so the order stays strict
                return !std::isnan(x) && std::isnan(y);
            return x < y;
        }
    }
    return collator.compare(UserFormatTableModel::textOf(a), UserFormatTableModel::textOf(b)) < 0;
}
