#pragma once

#include "objects/MovingAverageObject.h"
#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

#include <optional>

// The moving-average table: one row per topic sorted by name, the topic and its seven window sums. GUI
// thread only: the worker side counts in a MovingAverageCounter and the window hands its snapshots here.
// A snapshot that only adds topics inserts their rows and updates the rest in place, so a selected
// topic stays selected; any other snapshot (a new run) resets the table.
class MessageMovingAvgModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int COLUMN_COUNT = 8;

    explicit MessageMovingAvgModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);

    int getColumnCount() const { return COLUMN_COUNT; }
    QString getColumnName(int col) const;
    int getRowCount() const { return int(tableData_.size()); }
    // The topic for column 0, the window sums for columns 1 to 7; nothing outside the table.
    QVariant getValueAt(int row, int col) const;
    // The row's entry; nothing beyond the list.
    std::optional<MovingAverageObject> getRowData(int row) const;
    // rows must be sorted by topic name, as MovingAverageCounter::snapshot gives them.
    void setTableData(const QList<MovingAverageObject>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool onlyAddsTopics(const QList<MovingAverageObject>& rows) const;
    void insertNewTopics(const QList<MovingAverageObject>& rows);

    LanguageBundle::Ptr labels_;
    QList<MovingAverageObject> tableData_;
};
