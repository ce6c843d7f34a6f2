/*
 * Gives a bar a border and a white background only where the application has not set its own, then
 * dresses each button in green. Both values are marked as coming from a look, which lets a later
 * look replace them.
 */
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"

#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"

std::unique_ptr<GreenishButtonBarUI> GreenishButtonBarUI::createUI(QWidget*) {
    return std::make_unique<GreenishButtonBarUI>();
}

void GreenishButtonBarUI::installDefaults(ButtonBar& bar) {
    if (!bar.getBorder() || bar.getBorder()->fromLook)
        bar.setBorder(ButtonBar::Border{bar.palette().color(QPalette::Shadow), 1, 1, true});
    if (!bar.getBackground().isValid() || bar.isBackgroundFromLook()) {
        // paintEvent fills the background only while the bar is opaque.
        bar.setOpaque(true);
        bar.setBackground(Qt::white, true);
    }
}

void GreenishButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    button.setUI(std::make_shared<GreenishButtonBarButtonUI>());
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setOpaque(false); // the bar's white shows through
}
