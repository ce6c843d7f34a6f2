#include "utils/gui/renderers/OwnDirectionTextDelegate.h"

void OwnDirectionTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection view = option->direction;
    const Qt::Alignment vertical = option->displayAlignment & Qt::AlignVertical_Mask;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    option->displayAlignment =
        Qt::AlignAbsolute | vertical | (view == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}
