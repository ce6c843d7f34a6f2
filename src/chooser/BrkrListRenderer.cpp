/*
 * Fills the style option of a row from the list's profile object, on top of the base class's
 * defaults; with any parent but a BrkrJList those defaults stand.
 */
#include "chooser/BrkrListRenderer.h"

#include "chooser/BrkrJList.h"
#include "images/Anchor.h"
#include "images/BrokerIcons.h"

void BrkrListRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* list = qobject_cast<const BrkrJList*>(parent());
    if (!list || index.row() >= list->model()->getSize())
        return;
    const BrokerProfileObject& p = list->model()->getElementAt(index.row());
    option->icon = Anchor::getIcon(BrokerIcons::imagePath(p.getIconName()));
    // Without this flag the style leaves the icon out.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
    option->text = p.brkrProfileName;
}
