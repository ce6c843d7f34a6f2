#include "utils/gui/renderers/ColorTableCellRendererAbstract.h"

#include "utils/handlers/Logger.h"

void ColorTableCellRendererAbstract::setRowMarker(const QList<int>& markers) {
    Logger::log("ColorTableCellRendererAbstract", "setRowMarker", "markers=" + QString::number(markers.size()));
    marker = markers;
}

void ColorTableCellRendererAbstract::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = horizontalAlignment_ | Qt::AlignVCenter;
    if (option->state & QStyle::State_Selected)
        return; // selected cells keep the selection colours
    option->backgroundBrush = backgroundFor(index.row(), option->palette);
    option->palette.setColor(QPalette::Text, foregroundFor(index.row(), option->palette));
}
