#pragma once

#include <QTableView>

class HexByteTableModel;
class HexTableModel;
class HexTableCellRenderer;

// The hex dump table: fixed column widths made from the font in use (eight address digits, two byte digits,
// sixteen text characters, and each column's title, without eliding), no grid, the fixed-width font of the
// program's settings, selected cells on yellow. Only the hex models are accepted.
class HexTable : public QTableView {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexTable";
    static inline const QColor SELECTION_COLOR{255, 255, 0};

    explicit HexTable(HexByteTableModel* model, QWidget* parent = nullptr);
    // The text-buffer form shows cells only: no row selection.
    explicit HexTable(HexTableModel* model, QWidget* parent = nullptr);

    // Throws std::invalid_argument for a model that is not a hex model.
    void setModel(QAbstractItemModel* model) override;

    static QFont fixedWidthFont();
    // The width of all columns together, as laid out for the present fonts.
    int columnsWidth() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeColumnsToFont();
    int cellWidth(const QString& widest, int column) const;

    HexTableCellRenderer* renderer_;
};
