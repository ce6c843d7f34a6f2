#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

// The one-column list of discovered topics from which the user picks the topics to open.
class ListOfDiscoveredTopicsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Row = QList<QVariant>;
    using Rows = QList<Row>;

    static constexpr int COLUMN_COUNT = 1;

    explicit ListOfDiscoveredTopicsModel(LanguageBundle::Ptr labels, QObject* parent = nullptr);
    ListOfDiscoveredTopicsModel(const Rows& tableData, LanguageBundle::Ptr labels, QObject* parent = nullptr);

    int getColumnCount() const { return COLUMN_COUNT; }
    // The header of column 0 in the bundle's language; nothing for other columns.
    QString getColumnName(int col) const;
    int getRowCount() const { return int(tableData.size()); }
    QVariant getValueAt(int row, int col) const;
    // The whole row; empty beyond the last row.
    Row getRowData(int row) const;
    void removeAll();
    void setTableData(const Rows& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    LanguageBundle::Ptr labels;
    Rows tableData;
};
