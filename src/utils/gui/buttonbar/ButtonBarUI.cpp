#include "utils/gui/buttonbar/ButtonBarUI.h"

#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonUI.h"

void ButtonBarUI::installDefaults(ButtonBar&) {}

void ButtonBarUI::installButtonBarUI(ButtonBarButton& button) {
    button.setUI(std::make_shared<ButtonUI>());
}

void ButtonBarUI::installWhiteBarDefaults(ButtonBar& bar) {
    if (!bar.getBorder() || bar.getBorder()->fromLook)
        bar.setBorder(ButtonBar::Border{bar.palette().color(QPalette::Shadow), 1, 1, true});
    if (!bar.getBackground().isValid() || bar.isBackgroundFromLook()) {
        bar.setOpaque(true);
        bar.setBackground(Qt::white, true);
    }
}

void ButtonBarUI::installBoxedButton(ButtonBarButton& button, std::shared_ptr<ButtonUI> ui) {
    button.setUI(std::move(ui));
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setOpaque(false);
}
