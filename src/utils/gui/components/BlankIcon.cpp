/*
 * Draws a square outline in the fill colour, or nothing while that colour is invalid.
 */
#include "utils/gui/components/BlankIcon.h"

#include <QPainter>
#include <QPixmap>

void BlankIcon::paintIcon(QPainter* painter, int x, int y) const {
    if (!painter || !fillColor_.isValid())
        return;
    painter->save();
    painter->setPen(fillColor_);
    painter->setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the given size: 15 covers pixels 0 to 15 of 16.
    painter->drawRect(x, y, size_ - 1, size_ - 1);
    painter->restore();
}

QIcon BlankIcon::toIcon() const {
    QPixmap pixmap(qMax(1, size_), qMax(1, size_));
    pixmap.fill(Qt::transparent);
    {
        // The painter must end before the pixmap goes into the icon.
        QPainter painter(&pixmap);
        paintIcon(&painter, 0, 0);
    }
    return QIcon(pixmap);
}
