#pragma once

#include "utils/gui/buttonbar/ButtonUI.h"

#include <QColor>

// The blue look of one button-bar button: white text and icon on the bar's blue, a light box while
// hovered or pressed and a brighter box with a white outline while selected.
class BlueishButtonUI : public ButtonUI {
public:
    static inline const QColor blueishBackgroundOver{255, 255, 255, 40};
    static inline const QColor blueishBackgroundSelected{255, 255, 255, 90};
    static inline const QColor blueishBorderSelected{255, 255, 255};

    void installUI(ButtonBarButton& button) override;
    void paint(QPainter& painter, ButtonBarButton& button) override;
};
