/*
 * Prepares a button for the blue bar and paints its state as a translucent white box, then leaves
 * icon and text to ButtonUI.
 */
#include "utils/gui/buttonbar/BlueishButtonUI.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"

#include <QPainter>

void BlueishButtonUI::installUI(ButtonBarButton& button) {
    ButtonUI::installUI(button);
    // The paint method asks for the rollover state to show the hover box.
    button.setRolloverEnabled(true);
    button.setContentsMargins(3, 3, 3, 3);
    QPalette palette = button.palette();
    // The disabled group is not set here, so a disabled button keeps its own text colour.
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::white);
    button.setPalette(palette);
}

void BlueishButtonUI::paint(QPainter& painter, ButtonBarButton& button) {
    if (button.isRollover() || button.isArmed() || button.isChecked()) {
        const bool selected = button.isChecked();
        // One pixel short, since an outline reaches one past the rectangle: at width 50 it covers
        // 0 to 49.
        const QRect box(0, 0, button.width() - 1, button.height() - 1);
        painter.save();
        painter.fillRect(box, selected ? blueishBackgroundSelected : blueishBackgroundOver);
        if (selected) {
            painter.setPen(QPen(blueishBorderSelected, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
        painter.restore();
    }
    // Comes last so that icon and text lie on top of the box.
    ButtonUI::paint(painter, button);
}
