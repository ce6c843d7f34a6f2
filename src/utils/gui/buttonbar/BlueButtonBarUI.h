#pragma once

#include "utils/gui/buttonbar/ButtonBarUI.h"

#include <memory>

class QWidget;

// The button bar's own blue look: a white bar with a thin dark line and the blue button look, text
// centred under the icon.
class BlueButtonBarUI : public ButtonBarUI {
public:
    static std::unique_ptr<BlueButtonBarUI> createUI(QWidget* component = nullptr);

    void installDefaults(ButtonBar& bar) override;
    void installButtonBarUI(ButtonBarButton& button) override;
};
