/*
 * Paints header sections with an arrow icon in place of the style's sort indicator. For each
 * section, paintSection asks the virtual getIcon, which compares the section's column with the
 * table's first sort key. A subclass can therefore change which columns get an arrow by overriding
 * getIcon alone.
 */
#include "utils/gui/renderers/DefaultTableHeaderCellRenderer.h"

#include "images/Anchor.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>

DefaultTableHeaderCellRenderer::DefaultTableHeaderCellRenderer(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), ascIcon(Anchor::getIcon("images/16/arrow-up-2.png")),
      descIcon(Anchor::getIcon("images/16/arrow-down-2.png")) {
    setDefaultAlignment(Qt::AlignCenter);
    setSortIndicatorShown(false); // the arrow icon stands for it
}

// The column argument is not used: the answer is the same for every column, and getIcon does the
// comparing.
std::optional<SortKey> DefaultTableHeaderCellRenderer::getSortKey(const QTableView* table, int) const {
    const QList<SortKey> keys = MultisortProxyModel::sortKeysOf(table);
    if (keys.isEmpty())
        return std::nullopt;
    return keys.first();
}

QIcon DefaultTableHeaderCellRenderer::getIcon(const QTableView* table, int column) const {
    const auto key = getSortKey(table, column);
    return (key && key->column == column) ? arrowFor(key->order) : QIcon();
}

void DefaultTableHeaderCellRenderer::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    // Keeps the style from drawing an arrow of its own beside the icon.
    opt.sortIndicator = QStyleOptionHeader::None;
    // The table is found through the parent widget; with a parent that is not a QTableView the
    // cast gives null.
    opt.icon = getIcon(qobject_cast<const QTableView*>(parentWidget()), logicalIndex);
    // The text stands before the icon in the reading direction.
    opt.iconAlignment = (layoutDirection() == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    opt.palette.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
    // Whatever the style changes on the painter must not carry over to the next section.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}
