/*
 * Holds a tab's messages and turns them into table cells, keeping three things in step: the
 * records, the column titles and the bytes counted against the shared budget. When rows come in,
 * topics are shared before bytes are counted, because a shared topic is left out of a row's size.
 * Titles follow from maxMsgLength, which grows with longer payloads and returns to zero only in
 * removeAll. Records may be stored in reverse, so a row number must be turned into a slot before
 * it indexes tableData.
 */
#include "models/MessageModel.h"

#include "models/HeldMessageBudget.h"
#include "models/HeldRowsDisposal.h"

#include "mqtt/hdrs/HeldBytes.h"
#include "mqtt/hdrs/MHColumns.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"

#include <algorithm>
#include <iterator>

MessageModel::MessageModel(QList<MyMqttMessage> rows, bool statusMP, QList<int> columnsMP, int columnSize,
                           BrokerProfileObject bpo, LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), bpo(std::move(bpo)), labels(labels), headerSet_(*labels) {
    setTableData(std::move(rows), statusMP, columnsMP, columnSize);
}

MessageModel::MessageModel(LanguageBundle::Ptr labels, QObject* parent)
    : QAbstractTableModel(parent), labels(labels), headerSet_(*labels) {}

MessageModel::~MessageModel() {
    HeldRowsDisposal::dispose(std::move(tableData));
    release(heldBytes_);
}

void MessageModel::hold(qint64 bytes) {
    heldBytes_ += bytes;
    HeldMessageBudget::instance().hold(bytes);
}

void MessageModel::release(qint64 bytes) {
    // The cap keeps heldBytes_ from going below zero and gives the budget back no more than this
    // model put in: with 500 held, a release of 600 takes 500 from both.
    bytes = std::min(bytes, heldBytes_);
    heldBytes_ -= bytes;
    HeldMessageBudget::instance().release(bytes);
}

qint64 MessageModel::sizeOf(const QList<MyMqttMessage>& rows, qsizetype from, qsizetype count) const {
    const qsizetype end = count < 0 ? rows.size() : from + count;
    qint64 bytes = 0;
    for (qsizetype i = from; i < end; ++i)
        bytes += rowBytes(rows.at(i));
    return bytes;
}

qint64 MessageModel::rowBytes(const MyMqttMessage& message) const {
    const qint64 bytes = message.sizeInBytes();
    return sharesTopic(message) ? bytes - HeldBytes::of(message.getTopicString()) : bytes;
}

void MessageModel::packPayload(MyMqttMessage& message) {
    const QByteArray& payload = message.getPayload();
    // A payload whose buffer has another owner is left alone, since a copy would add memory while
    // the old buffer stays.
    if (payload.isEmpty() || payload.size() > PACKED_PAYLOAD || !payload.isDetached())
        return;
    message.setPayload(QByteArray(payload.constData(), payload.size()));
}

bool MessageModel::sharesTopic(const MyMqttMessage& message) const {
    const QString& topic = message.getTopicString();
    if (topic.isEmpty())
        return false;
    const auto it = topics_.constFind(topic);
    // Buffers are compared, not texts: a row with an equal topic in a buffer of its own still
    // costs its full size.
    return it != topics_.cend() && it->constData() == topic.constData();
}

void MessageModel::shareTopic(MyMqttMessage& message) {
    const QString& topic = message.getTopicString();
    if (topic.isEmpty())
        return;
    const auto it = topics_.constFind(topic);
    // Three rows on one topic thus cost its text once, held on first sight. Once the set is full,
    // a new topic stays in its row and is counted there by rowBytes.
    if (it != topics_.cend()) {
        if (it->constData() != topic.constData())
            message.setTopicString(*it);
    } else if (topics_.size() < MAX_SHARED_TOPICS) {
        topics_.insert(topic);
        hold(qint64(sizeof(QString)) + HeldBytes::of(topic));
    }
}

QString MessageModel::getColumnName(int col) const {
    return (col >= 0 && col < columnNames.size()) ? columnNames.at(col) : QString();
}

QVariant MessageModel::getValueAt(int row, int col) const {
    if (!validRow(row) || col < 0 || col >= columnNames.size())
        return QVariant();
    return parseMDandMessageCell(rowAt(row), col);
}

QStringList MessageModel::buildColumnNames() const {
    const int size = effectiveColumnSize();
    // Rounds up: a longest payload of 120 bytes at size 50 gives (120 + 49) / 50 = 3 data columns,
    // numbered 1 - 50, 51 - 100 and 101 - 150. The sum is 64-bit so that a huge column size can't
    // overflow it.
    const int dataColumns = maxMsgLength == 0 ? 0 : int((qint64(maxMsgLength) + size - 1) / size);
    QStringList names;
    names.reserve(headerColumnCount() + dataColumns);
    for (int i = 0; i < headerColumnCount(); ++i)
        names << headerSet_.getMHColumnHeaderData(columnsMP.at(i)).getColumnName();
    const QString data = labels->getString("jframe.data");
    for (int k = 0; k < dataColumns; ++k)
        names << data + ' ' + QString::number(qint64(k) * size + 1) + " - " + QString::number(qint64(k + 1) * size);
    Logger::log("columnCount=" + QString::number(dataColumns));
    return names;
}

void MessageModel::createColumnNames() {
    QStringList names = buildColumnNames();
    const qsizetype old = columnNames.size();
    // Going from two titles to four with the first two unchanged inserts columns 2 and 3, which
    // leaves selections in place; a changed earlier title forces a reset.
    const bool onlyAppended = names.size() > old && names.mid(0, old) == columnNames;
    if (onlyAppended) {
        beginInsertColumns(QModelIndex(), int(old), int(names.size()) - 1);
        columnNames = std::move(names);
        endInsertColumns();
    } else if (names != columnNames) {
        beginResetModel();
        columnNames = std::move(names);
        endResetModel();
    }
}

void MessageModel::addArrivedRows(QList<MyMqttMessage>&& messages, bool atTop) {
    if (messages.isEmpty())
        return;
    const int before = maxMsgLength;
    qint64 bytes = 0;
    for (MyMqttMessage& message : messages) {
        maxMsgLength = std::max(maxMsgLength, int(message.getPayload().size()));
        packPayload(message);
        shareTopic(message);
        bytes += rowBytes(message);
    }
    const int count = int(messages.size());
    const int first = atTop ? 0 : int(tableData.size());
    // The storage direction can be chosen only while the list is empty; turning it later would
    // renumber the rows already held.
    if (tableData.isEmpty())
        newestLast_ = atTop;
    beginInsertRows(QModelIndex(), first, first + count - 1);
    if (atTop == newestLast_) { // the rows' usual end: the list grows at its back, where it is cheap
        tableData.append(std::move(messages));
    } else {
        // Going through the batch in arrival order leaves the newest in slot 0: arrivals A, B, C
        // end up as C, B, A.
        for (MyMqttMessage& message : messages) // QList prepends in constant time
            tableData.prepend(std::move(message));
    }
    endInsertRows();
    // After the rows are in: a tab that stops on reaching the budget keeps this batch.
    hold(bytes);
    if (maxMsgLength != before)
        createColumnNames();
}

MessageHeaderAndPropertyOnly MessageModel::getMDOnly(int row) const {
    if (!validRow(row))
        return MessageHeaderAndPropertyOnly(bpo.timeZone);
    return MessageHeaderAndPropertyOnly(rowAt(row));
}

std::optional<QByteArray> MessageModel::getMessage(int row) const {
    if (!validRow(row))
        return std::nullopt;
    return rowAt(row).getPayload();
}

std::optional<QString> MessageModel::getMessageText(int row) const {
    if (!validRow(row))
        return std::nullopt;
    return PayloadText::toText(rowAt(row).getPayload());
}

// The pointer leads into tableData and can dangle after rows are added or removed. Edits made
// through it are neither announced to views nor counted in heldBytes_; setMyMqttMessage does both.
MyMqttMessage* MessageModel::getMyMqttMessage(int row) {
    return validRow(row) ? &tableData[slot(row)] : nullptr;
}

void MessageModel::remove(int row) {
    removeRows(row, 1);
}

bool MessageModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row + count > tableData.size())
        return false;
    // With reversed storage the block is mirrored: of 10 rows, removing 3 from row 0 takes slots 7
    // to 9, so from is 10 - 0 - 3 = 7.
    const qsizetype from = newestLast_ ? tableData.size() - row - count : row;
    // Measured now, because the records are moved out below.
    const qint64 bytes = sizeOf(tableData, from, count);
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    if (count == tableData.size()) {
        HeldRowsDisposal::dispose(std::move(tableData));
        tableData = QList<MyMqttMessage>();
    } else {
        // The removed records move out whole (no frees here) and go with their buffers.
        QList<MyMqttMessage> removed(std::make_move_iterator(tableData.begin() + from),
                                     std::make_move_iterator(tableData.begin() + from + count));
        tableData.remove(from, count);
        HeldRowsDisposal::dispose(std::move(removed));
    }
    endRemoveRows();
    // Shared topic texts stay counted, and the column titles stay as they were, until removeAll.
    release(bytes);
    return true;
}

void MessageModel::removeAll() {
    beginResetModel();
    HeldRowsDisposal::dispose(std::move(tableData));
    tableData = QList<MyMqttMessage>();
    maxMsgLength = 0;
    columnNames.clear();
    endResetModel();
    topics_.clear();
    release(heldBytes_);
}

void MessageModel::setColumnSize(int bytes) {
    columnSize = bytes;
}

void MessageModel::setColumnsMQMD(const QList<int>& indexes) {
    columnsMP = indexes;
}

void MessageModel::setMPStatus(bool flag, const QList<int>& indexes) {
    statusMP = flag;
    columnsMP = indexes;
    createColumnNames();
}

void MessageModel::setMyMqttMessage(int row, const MyMqttMessage& message) {
    if (!validRow(row))
        return;
    MyMqttMessage& held = tableData[slot(row)];
    // The old size must come off before the record is overwritten, since rowBytes reads the record
    // itself.
    release(rowBytes(held));
    held = message;
    shareTopic(held);
    hold(rowBytes(held));
    emit dataChanged(index(row, 0), index(row, qMax(0, int(columnNames.size()) - 1)));
    if (message.getPayload().size() > maxMsgLength) {
        maxMsgLength = int(message.getPayload().size());
        createColumnNames();
    }
}

void MessageModel::setTableData(QList<MyMqttMessage> rows, bool flag, const QList<int>& indexes, int size) {
    removeAll();
    Logger::log("after removeAll()");
    beginResetModel();
    tableData = std::move(rows);
    newestLast_ = false;
    for (MyMqttMessage& message : tableData)
        shareTopic(message);
    hold(sizeOf(tableData));
    statusMP = flag;
    columnsMP = indexes;
    columnSize = size;
    for (const MyMqttMessage& message : tableData)
        maxMsgLength = qMax(maxMsgLength, int(message.getPayload().size()));
    columnNames = buildColumnNames();
    endResetModel();
}

QString MessageModel::parseMDandMessageCell(const MyMqttMessage& message, int col) const {
    if (col < headerColumnCount())
        return MHColumns(&message, labels).getColumnData(columnsMP.at(col));
    const int dataColumn = col - headerColumnCount();
    const QByteArray& payload = message.getPayload();
    if (payload.isEmpty())
        return QString();
    const qint64 size = effectiveColumnSize();
    // Chunks are counted in bytes but cut in characters. With 120 bytes at size 50 there are 3
    // chunks; if they decode to 60 characters, data column 0 shows 50, column 1 the last 10, and
    // column 2 would start at 100 and stays empty.
    const qint64 chunks = (payload.size() + size - 1) / size;
    if (dataColumn >= chunks)
        return QString();
    const QString text = PayloadText::toText(payload);
    const qint64 start = dataColumn * size;
    if (start >= text.size())
        return QString();
    // The last chunk runs to the end of the text, so characters beyond the byte count are still
    // shown.
    return dataColumn == chunks - 1 ? text.mid(start) : text.mid(start, size);
}

int MessageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getRowCount();
}

int MessageModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : getColumnCount();
}

QVariant MessageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant MessageModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return getColumnName(section);
    // With 10 rows, row 0 is numbered 10; when one more arrives on top, that message moves to row
    // 1 and 11 - 1 is still 10.
    return rowNumbersDescending_ ? int(tableData.size()) - section : section + 1;
}
