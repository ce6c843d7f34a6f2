#pragma once

#include "utils/gui/buttonbar/BoxedButtonUI.h"

// The button bar's own blue look for one button (the user-formats manager shows it).
class BlueButtonUI : public BoxedButtonUI {
public:
    static inline const QColor blueBackgroundOver{225, 236, 250};
    static inline const QColor blueBorderOver{120, 160, 220};
    static inline const QColor blueBackgroundSelected{182, 206, 244};
    static inline const QColor blueBorderSelected{40, 80, 160};

    BlueButtonUI() : BoxedButtonUI({blueBackgroundOver, blueBorderOver, blueBackgroundSelected, blueBorderSelected}) {}
};
