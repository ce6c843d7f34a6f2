#include "utils/models/payloadtables/UserFormatSortModel.h"

#include "utils/models/payloadtables/UserFormatTableModel.h"

#include <QBrush>

#include <cmath>

namespace {

// The stored value read in place: sorting compares a large table's cells millions of times.
template <typename T> T at(const QVariant& v) {
    return *static_cast<const T*>(v.constData());
}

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

qint64 wholeOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
        return at<int>(v);
    case QMetaType::Short:
        return at<short>(v);
    default:
        return at<qlonglong>(v);
    }
}

double realOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
        return at<double>(v);
    case QMetaType::Float:
        return at<float>(v);
    default:
        return double(wholeOf(v));
    }
}

} // namespace

UserFormatSortModel::UserFormatSortModel(UserFormatTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), table(source) {
    collator_.setNumericMode(false);
    setSourceModel(source);
    // Rows are only ever appended; a reset makes the keys of the old rows worthless.
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        keys_.clear();
        keysColumn_ = -1;
    });
}

QVariant UserFormatSortModel::data(const QModelIndex& index, int role) const {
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

UserFormatSortModel::NumberKey UserFormatSortModel::numberKeyOf(const QVariant& v) {
    NumberKey key;
    key.number = isNumber(v);
    if (key.number) {
        key.whole = isWhole(v);
        key.wholeValue = key.whole ? wholeOf(v) : 0;
        key.realValue = realOf(v);
    }
    return key;
}

void UserFormatSortModel::sort(int column, Qt::SortOrder order) {
    // The keys of a numeric column are read once for the whole sort, not at every comparison.
    keys_.clear();
    keysColumn_ = -1;
    if (column >= 0 && UserFormatTableModel::isNumericType(table->displayTypeOf(column))) {
        keys_.reserve(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r)
            keys_.push_back(numberKeyOf(table->valueAt(r, column)));
        keysColumn_ = column;
    }
    QSortFilterProxyModel::sort(column, order);
}

bool UserFormatSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    if (UserFormatTableModel::isNumericType(table->displayTypeOf(column))) {
        // Rows that arrived after the sort began have no key yet.
        const auto keyAt = [&](int row) {
            return column == keysColumn_ && row < int(keys_.size()) ? keys_[row]
                                                                    : numberKeyOf(table->valueAt(row, column));
        };
        const NumberKey a = keyAt(left.row()), b = keyAt(right.row());
        // Qt asks with the operands swapped for a descending sort; answering by the order keeps the
        // cells that are not numbers at the end both ways.
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        if (a.number != b.number)
            return a.number == ascending;
        if (a.number) {
            if (a.whole && b.whole)
                return a.wholeValue < b.wholeValue;
            const double x = a.realValue, y = b.realValue;
            if (std::isnan(x) || std::isnan(y)) // not a number sorts after every number, so the order stays strict
                return !std::isnan(x) && std::isnan(y);
            return x < y;
        }
    }
    const QVariant& a = table->valueAt(left.row(), column);
    const QVariant& b = table->valueAt(right.row(), column);
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return collator_.compare(at<QString>(a), at<QString>(b)) < 0;
    return collator_.compare(UserFormatTableModel::textOf(a), UserFormatTableModel::textOf(b)) < 0;
}
