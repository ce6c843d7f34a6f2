/*
 * Separates where a text stands in its cell from the direction it is read in.
 */
#include "utils/gui/renderers/OwnDirectionTextDelegate.h"

#include <QStyle>

void OwnDirectionTextDelegate::applyOwnDirection(QStyleOptionViewItem* option) {
    // This must run while direction is still the view's; the result is absolute, so the next line
    // cannot mirror it.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void OwnDirectionTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    applyOwnDirection(option);
}
