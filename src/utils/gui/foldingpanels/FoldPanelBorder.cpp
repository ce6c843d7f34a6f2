/*
 * Draws on the widget's outermost pixels, x = 99 and y = 49 for 100 x 50, and gives the painter
 * its old pen back.
 */
#include "utils/gui/foldingpanels/FoldPanelBorder.h"

#include <QPainter>
#include <QWidget>

void FoldPanelBorder::paintBorder(QPainter& painter, const QWidget& widget) const {
    const int w = widget.width();
    const int h = widget.height();
    const QPen saved = painter.pen();
    painter.setPen(QPen(color_, 0));
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.setPen(saved);
}
