#pragma once

#include "utils/gui/buttonbar/ButtonBarUI.h"
#include "utils/gui/buttonbar/GreenishButtonUI.h"

#include <memory>

class QWidget;

// The green look of the page selectors of the profile, preferences and message edit dialogs: a white
// bar with a thin dark line, and the green button look on every button, text centred under the icon.
class GreenishButtonBarUI : public ButtonBarUI {
public:
    // The button look the bar installs: GreenishButtonUI unchanged.
    class GreenishButtonBarButtonUI : public GreenishButtonUI {};

    static std::unique_ptr<GreenishButtonBarUI> createUI(QWidget* component = nullptr);

    void installDefaults(ButtonBar& bar) override;
    void installButtonBarUI(ButtonBarButton& button) override;
};
