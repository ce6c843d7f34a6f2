#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class QTableView;

// Shows the rows of another table model sorted by one of its columns. Integers compare by value and
// texts by character code; any other pair keeps the wrapped model's row order. The sort is stable.
class SortTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "SortTableModel";

    // One displayed row: its row number in the wrapped model.
    struct Row {
        int index = 0;
    };

    SortTableModel(QAbstractItemModel* model, int sortColumn, QObject* parent = nullptr);

    int getRowCount() const { return int(rows.size()); }
    int getColumnCount() const;
    QVariant getColumnName(int c) const;
    QVariant getValueAt(int r, int c) const;
    void setValueAt(const QVariant& value, int r, int c);
    bool isCellEditable(int, int) const { return false; }

    void sort(int column);
    void setSortColumn(int column);
    int getSortColumn() const { return sortColumn; }
    void setSortOrder(bool ascending);
    bool getSortOrder() const { return sortOrder; }
    void addRow();
    void removeRow(int displayPosition);
    void updateModel(QAbstractItemModel* model, int sortColumn);
    // A double click on a header of the table sorts by that column; the order stays.
    void addMouseListener(QTableView* table);

    // Negative, zero or positive as entry a sorts before, with or after entry b.
    int compareRows(const Row& a, const Row& b) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void buildRows();
    void sortRows();
    void reSortAndAnnounce();

    QPointer<QAbstractItemModel> model;
    int sortColumn;
    QList<Row> rows;
    bool sortOrder = true;
};
