/*
 * Paints a coloured box behind a hovered, pressed or checked button, then lets ButtonUI draw icon
 * and text over it; the reverse order would cover them.
 */
#include "utils/gui/buttonbar/GreenishButtonUI.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"

#include <QPainter>

void GreenishButtonUI::installUI(ButtonBarButton& button) {
    ButtonUI::installUI(button);
    // Must follow the base call, which switches rollover off.
    button.setRolloverEnabled(true);
    button.setContentsMargins(3, 3, 3, 3);
}

void GreenishButtonUI::paint(QPainter& painter, ButtonBarButton& button) {
    if (button.isRollover() || button.isArmed() || button.isChecked()) {
        // Checked wins: a selected button under the mouse keeps the selected colours.
        const bool selected = button.isChecked();
        // w - 1 by h - 1 from the corner; the one-pixel outline then runs along the outermost pixels
        const QRect box(0, 0, button.width() - 1, button.height() - 1);
        painter.save();
        painter.fillRect(box, selected ? greenishBackgroundSelected : greenishBackgroundOver);
        painter.setPen(QPen(selected ? greenishBorderSelected : greenishBorderOver, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.restore();
    }
    ButtonUI::paint(painter, button);
}
