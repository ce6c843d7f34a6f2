#pragma once

#include "utils/gui/buttonbar/BoxedButtonUI.h"

// The green look of one button-bar button: a pale green box with a bright green outline while hovered
// or pressed, a saturated green box with a dark green outline while selected, nothing at rest; icon and
// text on top as the basic look paints them.
class GreenishButtonUI : public BoxedButtonUI {
public:
    static inline const QColor greenishBackgroundOver{210, 255, 210};
    static inline const QColor greenishBorderOver{0, 204, 0};
    static inline const QColor greenishBackgroundSelected{139, 249, 139};
    static inline const QColor greenishBorderSelected{0, 130, 0};

    GreenishButtonUI()
        : BoxedButtonUI(
              {greenishBackgroundOver, greenishBorderOver, greenishBackgroundSelected, greenishBorderSelected}) {}
};
