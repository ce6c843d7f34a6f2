/*
 * Sets font, colours and alignment by column for painting, and hands editing to a separate field
 * maker. The model's own font, alignment and colours are overridden on each call.
 */
#include "utils/gui/renderers/HexTableCellRenderer.h"

#include "utils/gui/models/HexByteTableModel.h"

#include <QAbstractItemView>
#include <QLineEdit>

HexTableCellRenderer::HexTableCellRenderer(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* HexTableCellRenderer::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    QLineEdit* field = editor_.createEditor(parent);
    // The editor takes the font of the option passed in, not the one given to setFont.
    field->setFont(option.font);
    return field;
}

void HexTableCellRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = font_;
    QColor text(0, 0, 0);
    option->displayAlignment = Qt::AlignCenter;
    if (index.column() == HexByteTableModel::ADDRESS_COLUMN) {
        text = QColor(0, 0, 255);
    } else if (index.column() == HexByteTableModel::TEXT_COLUMN) {
        text = QColor(255, 0, 0);
        option->displayAlignment = Qt::AlignLeading | Qt::AlignVCenter;
    }
    option->palette.setColor(QPalette::Text, text);
    // Both roles get the same colour, so the text looks alike whichever one the style picks.
    option->palette.setColor(QPalette::HighlightedText, text);
    if (option->state & QStyle::State_Selected) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        option->backgroundBrush = view ? view->palette().color(QPalette::Highlight) : QColor(255, 255, 0);
        // With the flag cleared the style paints the brush set above instead of its own selection,
        // so this must follow the test.
        option->state &= ~QStyle::State_Selected;
    }
}
