#pragma once

#include "mqtt/hdrs/InquireTopicAtrributes.h"
#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

// Field and value of the connection facts of the focused topic tab (the "Status" side dock).
class StatusModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int TOPIC_ROW_COUNT = 7;
    static constexpr int COLUMN_COUNT = 2;

    explicit StatusModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);

    int getColumnCount() const { return COLUMN_COUNT; }
    // No value for a column beyond 1.
    QVariant getColumnName(int col) const;
    // One more row while the focused tab has lost its connection or got it back (saying since when, or
    // how long it was without), and one while it has stopped receiving (saying why).
    int getRowCount() const;
    // Column 0 the row title, column 1 its value; no value outside the table.
    QVariant getValueAt(int row, int col) const;
    std::optional<QPair<QString, QVariant>> getRowData(int row) const;
    void setTableData(const InquireTopicAtrributes& ita);
    void setStopNote(const QString& note) { setNote(StopNote, note); }
    void setConnectionNote(const QString& note) { setNote(ConnectionNote, note); }
    void removeAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The rows below the connection facts, in this order; a note without text has no row.
    enum Note { ConnectionNote, StopNote, NOTE_COUNT };

    void setNote(Note which, const QString& text);
    int rowOf(Note which) const;
    std::optional<Note> noteAt(int row) const;
    void setColumnOneNames();
    void setColumnHeaderNames();
    void announceValues();

    QStringList columnNames;
    QStringList columnOneTopic;
    QList<QVariant> tableData;
    LanguageBundle::Ptr labels;
    std::array<QString, NOTE_COUNT> notes_;
};
