/*
 * Sets up a bar with the white defaults and its buttons with the blue look, both through shared
 * helpers.
 */
#include "utils/gui/buttonbar/BlueButtonBarUI.h"

#include "utils/gui/buttonbar/BlueButtonUI.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"

std::unique_ptr<BlueButtonBarUI> BlueButtonBarUI::createUI(QWidget*) {
    return std::make_unique<BlueButtonBarUI>();
}

void BlueButtonBarUI::installDefaults(ButtonBar& bar) {
    installWhiteBarDefaults(bar);
}

// Each call creates a separate BlueButtonUI for its button.
void BlueButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    installBoxedButton(button, std::make_shared<BlueButtonUI>());
}
