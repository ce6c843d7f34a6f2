#include "utils/gui/buttonbar/GreenishButtonBarUI.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"

std::unique_ptr<GreenishButtonBarUI> GreenishButtonBarUI::createUI(QWidget*) {
    return std::make_unique<GreenishButtonBarUI>();
}

void GreenishButtonBarUI::installDefaults(ButtonBar& bar) {
    installWhiteBarDefaults(bar);
}

void GreenishButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    installBoxedButton(button, std::make_shared<GreenishButtonBarButtonUI>());
}
