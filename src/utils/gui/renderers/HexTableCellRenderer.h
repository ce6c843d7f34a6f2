#pragma once

#include "utils/gui/renderers/HexTableCellEditor.h"

#include <QFont>
#include <QStyledItemDelegate>

// Paints the hex table's cells: the address in blue, the bytes in black, both centred, the text column in
// red along the reading direction; a selected cell keeps its colour on the table's highlight colour.
// Edits go through the hex table's own text field.
class HexTableCellRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexTableCellRenderer";

    explicit HexTableCellRenderer(QObject* parent = nullptr);

    void setFont(const QFont& font) { font_ = font; }
    const QFont& font() const { return font_; }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QFont font_;
    HexTableCellEditor editor_;
};
