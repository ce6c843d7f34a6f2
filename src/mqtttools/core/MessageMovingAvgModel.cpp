/*
 * Feeds a table view from whole snapshots of per-topic sums. Each new snapshot is first compared
 * with the rows held: if it keeps all their topics in order, the new topics are announced as row
 * inserts and the sums as a data change, otherwise the model resets. The view then reads cells and
 * headings back through data() and headerData(), which share the column order of the key list.
 */
#include "mqtttools/core/MessageMovingAvgModel.h"

namespace {
// The order must match the cases in getValueAt, or a heading would stand over another window's
// sums.
const char* const COLUMN_KEYS[MessageMovingAvgModel::COLUMN_COUNT] = {
    "dialog.topicname",         "lbl.table.oneminute",     "lbl.table.fiveminutes",      "lbl.table.tenminutes",
    "lbl.table.fifteenminutes", "lbl.table.thrityminutes", "lbl.table.fortyfiveminutes", "lbl.table.sixtyminutes"};
} // namespace

MessageMovingAvgModel::MessageMovingAvgModel(LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), labels_(std::move(labels)) {}

QString MessageMovingAvgModel::getColumnName(int col) const {
    if (col < 0 || col >= COLUMN_COUNT)
        return QString();
    const QString key = QString::fromLatin1(COLUMN_KEYS[col]);
    // Without a bundle the key itself serves as the heading.
    return labels_ ? labels_->getString(key) : key;
}

QVariant MessageMovingAvgModel::getValueAt(int row, int col) const {
    if (row < 0 || row >= tableData_.size())
        return QVariant();
    const MovingAverageObject& o = tableData_.at(row);
    switch (col) {
    case 0:
        return o.getTopicName();
    case 1:
        return o.getOneMinute();
    case 2:
        return o.getFiveMinutes();
    case 3:
        return o.getTenMinutes();
    case 4:
        return o.getFifteenMinutes();
    case 5:
        return o.getThirtyMinutes();
    case 6:
        return o.getFortyFiveMinutes();
    case 7:
        return o.getSixtyMinutes();
    default:
        return QVariant();
    }
}

std::optional<MovingAverageObject> MessageMovingAvgModel::getRowData(int row) const {
    if (row < 0 || row >= tableData_.size())
        return std::nullopt;
    return tableData_.at(row);
}

void MessageMovingAvgModel::setTableData(const QList<MovingAverageObject>& rows) {
    // A missing topic leads to the reset, and so does an empty snapshot over a filled table; an
    // empty table takes the insert path.
    if (!onlyAddsTopics(rows)) {
        beginResetModel();
        tableData_ = rows;
        endResetModel();
        return;
    }
    insertNewTopics(rows);
    // After the inserts both lists have the same topics in the same rows, so this brings in the
    // new sums without changing the row count.
    tableData_ = rows;
    // The signal starts at column 1 because the topic names of existing rows have not changed.
    if (!tableData_.isEmpty())
        emit dataChanged(index(0, 1), index(int(tableData_.size()) - 1, COLUMN_COUNT - 1), {Qt::DisplayRole});
}

// One pass checks that the table's topics all occur in rows in the same order. With b, d in the
// table, a snapshot a, b, c, d passes, while b, c fails because the search for d runs off the end.
bool MessageMovingAvgModel::onlyAddsTopics(const QList<MovingAverageObject>& rows) const {
    qsizetype next = 0;
    for (const MovingAverageObject& old : tableData_) {
        while (next < rows.size() && rows.at(next).getTopicName() != old.getTopicName())
            ++next;
        if (next == rows.size())
            return false;
        ++next;
    }
    return true;
}

// Walks both sorted lists; the table's first rows always equal the snapshot's first rows, and each run of
// new topics is announced at the row where it lands.
void MessageMovingAvgModel::insertNewTopics(const QList<MovingAverageObject>& rows) {
    auto sameAt = [&](int snapshotRow, int tableRow) {
        return tableRow < tableData_.size() &&
               rows.at(snapshotRow).getTopicName() == tableData_.at(tableRow).getTopicName();
    };
    int row = 0;
    while (row < rows.size()) {
        if (sameAt(row, row)) {
            ++row;
            continue;
        }
        int last = row;
        // The run ends where the snapshot reaches the topic now at this table row. With b, d in
        // the table and a, b, c, d coming in, a is inserted at row 0 and c at row 2. Past the
        // table's end nothing matches, so the remaining topics form one run.
        while (last + 1 < rows.size() && !sameAt(last + 1, row))
            ++last;
        // Views must hear of the range before the rows change, and of the end once all are in.
        beginInsertRows(QModelIndex(), row, last);
        for (int r = row; r <= last; ++r)
            tableData_.insert(r, rows.at(r));
        endInsertRows();
        row = last + 1;
    }
}

int MessageMovingAvgModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int MessageMovingAvgModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant MessageMovingAvgModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant(Qt::AlignLeading | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant MessageMovingAvgModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return getColumnName(section);
}
