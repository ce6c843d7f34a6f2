#include "models/StatusModel.h"

#include "utils/handlers/Logger.h"

StatusModel::StatusModel(LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), tableData(TOPIC_ROW_COUNT), labels(std::move(labels)) {
    setColumnOneNames();
    setColumnHeaderNames();
}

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

QVariant StatusModel::getValueAt(int row, int col) const {
    if (row == TOPIC_ROW_COUNT && !stopNote_.isEmpty() && (col == 0 || col == 1))
        return col == 0 ? labels->getString(QStringLiteral("lbl.receiving")) : stopNote_;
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
    if (row < 0 || row >= TOPIC_ROW_COUNT)
        return std::nullopt;
    return QPair<QString, QVariant>(columnOneTopic[row], tableData[row]);
}

void StatusModel::setTableData(const InquireTopicAtrributes& ita) {
    tableData = {ita.getCleanSession(), ita.getClientId(),    ita.getMqttVersion(), ita.getQoS(),
                 ita.getTimeout(),      ita.getTopicString(), ita.getURL()};
    announceValues();
}

void StatusModel::setStopNote(const QString& note) {
    if (note == stopNote_)
        return;
    if (stopNote_.isEmpty()) {
        beginInsertRows(QModelIndex(), TOPIC_ROW_COUNT, TOPIC_ROW_COUNT);
        stopNote_ = note;
        endInsertRows();
    } else if (note.isEmpty()) {
        beginRemoveRows(QModelIndex(), TOPIC_ROW_COUNT, TOPIC_ROW_COUNT);
        stopNote_.clear();
        endRemoveRows();
    } else {
        stopNote_ = note;
        emit dataChanged(index(TOPIC_ROW_COUNT, 0), index(TOPIC_ROW_COUNT, 1));
    }
}

void StatusModel::removeAll() {
    tableData = QList<QVariant>(TOPIC_ROW_COUNT, QString());
    setStopNote(QString());
    announceValues();
}

void StatusModel::announceValues() {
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
