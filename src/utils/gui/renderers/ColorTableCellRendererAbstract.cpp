#include "utils/gui/renderers/ColorTableCellRendererAbstract.h"

#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"

void ColorTableCellRendererAbstract::setRowMarker(const QList<int>& markers) {
    Logger::log("ColorTableCellRendererAbstract", "setRowMarker", "markers=" + QString::number(markers.size()));
    marker = markers;
}

void ColorTableCellRendererAbstract::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The caller chose the side for the locale already; the text keeps its own direction.
    option->displayAlignment = horizontalAlignment_ | Qt::AlignVCenter | Qt::AlignAbsolute;
    OwnDirectionTextDelegate::applyOwnDirection(option);
    if (option->state & QStyle::State_Selected)
        return; // selected cells keep the selection colours
    option->backgroundBrush = backgroundFor(index.row(), option->palette);
    option->palette.setColor(QPalette::Text, foregroundFor(index.row(), option->palette));
}
