#pragma once

#include "utils/gui/buttonbar/ButtonBarUI.h"

#include <memory>

class QWidget;

// The blue look of a button bar (the User Formats manager's page selector): a blue bar and the blue
// button look on every button, text centred under the icon.
class BlueishButtonBarUI : public ButtonBarUI {
public:
    static std::unique_ptr<BlueishButtonBarUI> createUI(QWidget* component = nullptr);

    void installDefaults(ButtonBar& bar) override;
    void installButtonBarUI(ButtonBarButton& button) override;
};
