/*
 * Leaves the bar's settings alone and gives each button its own plain ButtonUI.
 */
#include "utils/gui/buttonbar/ButtonBarUI.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonUI.h"

void ButtonBarUI::installDefaults(ButtonBar&) {}

void ButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    button.setUI(std::make_shared<ButtonUI>());
}
