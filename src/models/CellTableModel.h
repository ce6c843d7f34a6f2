#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

// A read-only table over rows of cell values with fixed column names, whose rows the owner reorders
// and drops. Cells holding an icon, pixmap or image are shown as decorations; other values as text
// (custom types through their registered QString converter). Qt::UserRole gives the cell's value.
class CellTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Row = QList<QVariant>;
    using Cells = QList<Row>;

    CellTableModel(const QStringList& columnNames, const Cells& cells, QObject* parent = nullptr);

    // The type of the value in row 0 of the column; invalid without rows.
    QMetaType getColumnClass(int col) const;
    int getColumnCount() const { return int(columnNames.size()); }
    QString getColumnName(int col) const;
    int getRowCount() const { return int(cells.size()); }
    QVariant getValueAt(int row, int col) const;
    bool isCellEditable(int, int) const { return false; }
    void setValueAt(const QVariant& value, int row, int col);
    void moveDown(int row);
    void moveUp(int row);
    using QAbstractTableModel::removeRow;

    const Cells& getCells() const { return cells; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

protected:
    void replaceCells(const Cells& rows);

private:
    bool validCell(int row, int col) const;

    QStringList columnNames;
    Cells cells;
};
