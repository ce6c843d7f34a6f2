#pragma once

#include "utils/gui/buttonbar/ButtonUI.h"

#include <QColor>

// A button look that draws a box behind icon and text: one pair of colours while the button is hovered
// or pressed, another while it is selected (selected wins), nothing at rest.
class BoxedButtonUI : public ButtonUI {
public:
    struct Colors {
        QColor backgroundOver;
        QColor borderOver;
        QColor backgroundSelected;
        QColor borderSelected;
    };

    explicit BoxedButtonUI(const Colors& colors) : colors_(colors) {}

    void installUI(ButtonBarButton& button) override;
    void paint(QPainter& painter, ButtonBarButton& button) override;
    const Colors& getColors() const { return colors_; }

private:
    Colors colors_;
};
