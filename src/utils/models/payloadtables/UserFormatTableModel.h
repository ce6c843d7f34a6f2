#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

// The read-only table of a payload viewer: one row per record, one column per field position, each cell a
// decoded value (a number of the column's display type, or text; an invalid value is an empty cell). Rows
// arrive in batches while the payload is read; a wider row adds columns.
class UserFormatTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = QList<QVariant>;
    // Rows stored one after the other: the cells of every row in one list, and where each row ends in it.
    // A large table then costs one allocation per batch, not one per row.
    struct RowBatch {
        QList<QVariant> cells;
        QList<qsizetype> ends;
        void endRow() { ends.append(cells.size()); }
    };
    // The name of a column beyond the given names.
    using NameFiller = std::function<QString(int column)>;

    explicit UserFormatTableModel(QObject* parent = nullptr);

    // Starts over with no rows; names and display types are by column position.
    void reset(const QStringList& names, const QList<int>& displayTypes, NameFiller filler);
    // Appends the rows at once (one insertion for the views); columns grow to the widest row.
    void appendRows(RowBatch&& batch);
    void appendRowList(const QList<Row>& rows);

    // The stored value of a cell; invalid for an empty one.
    const QVariant& valueAt(int row, int column) const;
    // The display type code of a column (8, text, where none is given).
    int displayTypeOf(int column) const;
    static bool isNumericType(int code);
    // How a cell value shows: floating point in its shortest exact form, numbers in decimal.
    static QString textOf(const QVariant& value);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString nameOf(int column) const;

    QList<QVariant> cells;
    QList<qsizetype> ends_;
    QStringList names;
    QList<int> displayTypes_;
    NameFiller filler_;
    int columns = 0;
};
