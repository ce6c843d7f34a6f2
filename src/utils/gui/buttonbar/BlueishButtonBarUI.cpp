/*
 * Colours a button bar blue and gives its buttons a look made for that background, with the text
 * under the icon.
 */
#include "utils/gui/buttonbar/BlueishButtonBarUI.h"

#include "utils/gui/buttonbar/BlueishButtonUI.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"

std::unique_ptr<BlueishButtonBarUI> BlueishButtonBarUI::createUI(QWidget*) {
    return std::make_unique<BlueishButtonBarUI>();
}

void BlueishButtonBarUI::installDefaults(ButtonBar& bar) {
    // A valid background that did not come from a look is kept, so a colour chosen by the program
    // survives a change of look.
    if (!bar.getBackground().isValid() || bar.isBackgroundFromLook()) {
        bar.setOpaque(true);
        bar.setBackground(QColor(0x5a, 0x7d, 0xb5), true);
    }
}

void BlueishButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    button.setUI(std::make_shared<BlueishButtonUI>());
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setOpaque(false); // the bar's blue shows through
}
