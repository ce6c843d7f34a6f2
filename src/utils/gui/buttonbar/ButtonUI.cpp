/*
 * Draws a button's icon and elided caption inside its contents rectangle, so margins set by a
 * derived look move both. The 4-pixel gap and the icon size match what ButtonBarButton::sizeHint
 * reckons with, and a change to one needs the same change in the other. The painter's state is
 * restored for the caller.
 */
#include "utils/gui/buttonbar/ButtonUI.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"

#include <QPainter>

// Ends the hover tracking of an earlier look; a derived look that wants it enables it after this
// call.
void ButtonUI::installUI(ButtonBarButton& button) {
    button.setRolloverEnabled(false);
}

void ButtonUI::paint(QPainter& painter, ButtonBarButton& button) {
    const QRect area = button.contentsRect();
    const QSize iconSize = button.icon().isNull() ? QSize() : button.iconSize();
    const QIcon::Mode mode = button.isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = button.icon().pixmap(iconSize, button.devicePixelRatioF(), mode);
    const QFontMetrics fm(button.font());
    const QString text = fm.elidedText(button.text(), Qt::ElideRight, area.width());
    painter.save();
    painter.setPen(
        button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (button.isTextBelowIcon()) {
        const int total = iconSize.height() + (text.isEmpty() ? 0 : 4 + fm.height());
        // Centres icon and text as one block: 32 + 4 + 15 = 51 in an area 59 high starts 4 below
        // the top.
        int y = area.top() + (area.height() - total) / 2;
        if (!pixmap.isNull()) {
            painter.drawPixmap(area.left() + (area.width() - iconSize.width()) / 2, y, pixmap);
            y += iconSize.height() + 4;
        }
        painter.drawText(QRect(area.left(), y, area.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    } else {
        int x = area.left();
        if (!pixmap.isNull()) {
            painter.drawPixmap(x, area.top() + (area.height() - iconSize.height()) / 2, pixmap);
            x += iconSize.width() + 4;
        }
        painter.drawText(QRect(x, area.top(), area.right() - x, area.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter.restore();
}
