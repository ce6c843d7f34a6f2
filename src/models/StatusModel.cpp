/*
 * Shows the connection details of a topic as name and value rows, followed by note rows that exist
 * only while their text is set. Names come from labels once, at construction; values are replaced
 * together by setTableData. A note has no stored row number: rowOf and noteAt work it out from
 * which notes are non-empty, so getValueAt can serve both kinds of row.
 */
#include "models/StatusModel.h"

#include "utils/handlers/Logger.h"

StatusModel::StatusModel(LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), tableData(TOPIC_ROW_COUNT), labels(std::move(labels)) {
    setColumnOneNames();
    setColumnHeaderNames();
}

// The keys stand in the order in which setTableData lists its values; a change to one list must be
// made in the other too.
void StatusModel::setColumnOneNames() {
    static const char* const keys[TOPIC_ROW_COUNT] = {"cb.cleansession", "lbl.clientid", "lbl.mqttversion",
                                                      "pane.qos",        "lbl.timeout",  "dialog.topicstring",
                                                      "lbl.url"};
    for (const char* key : keys)
        columnOneTopic.append(labels->getString(QString::fromLatin1(key)));
}

void StatusModel::setColumnHeaderNames() {
    columnNames = {labels->getString(QStringLiteral("dialog.field")),
                   labels->getString(QStringLiteral("dialog.value"))};
}

QVariant StatusModel::getColumnName(int col) const {
    if (col < 0 || col >= COLUMN_COUNT)
        return {};
    return columnNames[col];
}

int StatusModel::getRowCount() const {
    int rows = TOPIC_ROW_COUNT;
    for (const QString& note : notes_)
        rows += note.isEmpty() ? 0 : 1;
    return rows;
}

int StatusModel::rowOf(Note which) const {
    int row = TOPIC_ROW_COUNT;
    // Counts only the notes before this one, so the result is also the row an empty note would
    // take: with one earlier note set, TOPIC_ROW_COUNT + 1.
    for (int n = 0; n < which; ++n)
        row += notes_[n].isEmpty() ? 0 : 1;
    return row;
}

std::optional<StatusModel::Note> StatusModel::noteAt(int row) const {
    for (int n = 0; n < NOTE_COUNT; ++n)
        if (!notes_[n].isEmpty() && rowOf(Note(n)) == row)
            return Note(n);
    return std::nullopt;
}

QVariant StatusModel::getValueAt(int row, int col) const {
    // Note rows start at TOPIC_ROW_COUNT, so this test can't catch a field row.
    if (const auto note = noteAt(row); note && (col == 0 || col == 1)) {
        if (col == 1)
            return notes_[*note];
        return labels->getString(*note == StopNote ? QStringLiteral("lbl.receiving")
                                                   : QStringLiteral("status.connection"));
    }
    if (row < 0 || row >= TOPIC_ROW_COUNT)
        return {};
    if (col == 0)
        return columnOneTopic[row];
    if (col == 1)
        return tableData[row];
    return {};
}

std::optional<QPair<QString, QVariant>> StatusModel::getRowData(int row) const {
    Logger::log(QStringLiteral("getRowData()"));
    // Note rows have no entry in these two lists and yield nothing.
    if (row < 0 || row >= TOPIC_ROW_COUNT)
        return std::nullopt;
    return QPair<QString, QVariant>(columnOneTopic[row], tableData[row]);
}

void StatusModel::setTableData(const InquireTopicAtrributes& ita) {
    tableData = {ita.getCleanSession(), ita.getClientId(),    ita.getMqttVersion(), ita.getQoS(),
                 ita.getTimeout(),      ita.getTopicString(), ita.getURL()};
    announceValues();
}

void StatusModel::setNote(Note which, const QString& text) {
    QString& note = notes_[which];
    if (text == note)
        return;
    const int row = rowOf(which);
    // getRowCount reads the notes, so the text must change between the begin and end calls, or
    // views would count the rows wrongly.
    if (note.isEmpty()) {
        beginInsertRows(QModelIndex(), row, row);
        note = text;
        endInsertRows();
    } else if (text.isEmpty()) {
        beginRemoveRows(QModelIndex(), row, row);
        note.clear();
        endRemoveRows();
    } else {
        note = text;
        emit dataChanged(index(row, 0), index(row, 1));
    }
}

void StatusModel::removeAll() {
    // The field rows stay and show empty text; the list keeps its length because getValueAt
    // indexes it up to TOPIC_ROW_COUNT - 1.
    tableData = QList<QVariant>(TOPIC_ROW_COUNT, QString());
    setConnectionNote(QString());
    setStopNote(QString());
    announceValues();
}

void StatusModel::announceValues() {
    // Only column 1 is announced: the names are fixed, and setNote reports the note rows itself.
    emit dataChanged(index(0, 1), index(TOPIC_ROW_COUNT - 1, 1));
}

int StatusModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int StatusModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant StatusModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return getValueAt(index.row(), index.column());
}

QVariant StatusModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return getColumnName(section);
}
