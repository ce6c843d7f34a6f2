#pragma once

#include "mqtt/hdrs/MHColumnHeader.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/BrokerProfileObject.h"
#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <optional>

// The messages of one open topic tab, one row each: optionally the chosen header columns, then the
// payload in data columns. There are as many data columns as the longest payload has `columnSize`
// byte slices; data column k shows the payload's text from character k × `columnSize`, `columnSize`
// characters long (every reader goes through data()). Rows arrive at the top or the end in constant
// time (addArrivedRows); columns only grow while messages arrive, and the model tells its views
// exactly what changed.
class MessageModel : public QAbstractTableModel {
    Q_OBJECT

public:
    MessageModel(QList<MyMqttMessage> rows, bool statusMP, QList<int> columnsMP, int columnSize,
                 BrokerProfileObject bpo, LanguageBundle::Ptr labels, QObject* parent = nullptr);
    explicit MessageModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    ~MessageModel() override;

    // The bytes the rows hold, as counted against the held-message budget.
    qint64 heldBytes() const { return heldBytes_; }

    int getRowCount() const { return int(tableData.size()); }
    int getColumnCount() const { return int(columnNames.size()); }
    QString getColumnName(int col) const;
    // The cell text; no value outside the table.
    QVariant getValueAt(int row, int col) const;

    // Arrived messages, in arrival order, as one insertion; with atTop the newest ends up in row 0.
    // Columns are announced only when a payload needs more of them.
    void addArrivedRows(QList<MyMqttMessage>&& messages, bool atTop);
    // Row numbers in the vertical header: 1 at the top, or (with descending) 1 at the bottom, so a
    // message keeps its number while rows arrive on top.
    void setRowNumbersDescending(bool descending) { rowNumbersDescending_ = descending; }
    virtual MessageHeaderAndPropertyOnly getMDOnly(int row) const;
    virtual std::optional<QByteArray> getMessage(int row) const;
    virtual std::optional<QString> getMessageText(int row) const;
    // The row's record itself; null beyond the row count.
    virtual MyMqttMessage* getMyMqttMessage(int row);
    virtual void remove(int row);
    // count rows from row in one removal.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    virtual void removeAll();
    virtual void setColumnSize(int bytes);
    virtual void setColumnsMQMD(const QList<int>& indexes);
    virtual void setMPStatus(bool flag, const QList<int>& indexes);
    virtual void setMyMqttMessage(int row, const MyMqttMessage& message);
    virtual void setTableData(QList<MyMqttMessage> rows, bool flag, const QList<int>& indexes, int columnSize);

    int getMaxMsgLength() const { return maxMsgLength; }
    bool isMPStatus() const { return statusMP; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool validRow(int row) const { return row >= 0 && row < tableData.size(); }
    // Where a row's record is: with new rows on top the list holds them newest last, so that a
    // million rows grow by appending (a prepend that runs out of room moves every record).
    qsizetype slot(int row) const { return newestLast_ ? tableData.size() - 1 - row : row; }
    const MyMqttMessage& rowAt(int row) const { return tableData.at(slot(row)); }
    int headerColumnCount() const { return statusMP ? int(columnsMP.size()) : 0; }
    int effectiveColumnSize() const { return columnSize < 1 ? 1 : columnSize; }
    // The titles for the current maximum, header columns first.
    QStringList buildColumnNames() const;
    // Rebuilds the titles; when only data columns were added at the end, announces just those.
    void createColumnNames();
    QString parseMDandMessageCell(const MyMqttMessage& message, int col) const;
    // Counts rows in or out of the held-message budget.
    void hold(qint64 bytes);
    void release(qint64 bytes);
    qint64 sizeOf(const QList<MyMqttMessage>& rows, qsizetype from = 0, qsizetype count = -1) const;
    // A row's bytes: its record's, less the topic text when that is the one the table shares.
    qint64 rowBytes(const MyMqttMessage& message) const;
    bool sharesTopic(const MyMqttMessage& message) const;
    // Points the row's topic at the table's one text of that topic, counted once for every row.
    void shareTopic(MyMqttMessage& message);
    // A small payload made on a worker's thread sits among that thread's short-lived buffers, which
    // then cannot go back to the system; copied here, the held ones lie together.
    void packPayload(MyMqttMessage& message);
    static constexpr qsizetype PACKED_PAYLOAD = 1024;

    BrokerProfileObject bpo;
    QStringList columnNames;
    QList<MyMqttMessage> tableData;
    LanguageBundle::Ptr labels;
    MHColumnHeader headerSet_;
    int maxMsgLength = 0;
    bool statusMP = false;
    int columnSize = 50;
    QList<int> columnsMP;
    bool rowNumbersDescending_ = false;
    qint64 heldBytes_ = 0;
    bool newestLast_ = false;
    // The topic texts the rows share; a wildcard tab over more topics than this keeps further ones
    // per row.
    static constexpr qsizetype MAX_SHARED_TOPICS = 4096;
    QSet<QString> topics_;
};
