#pragma once

class ButtonBarButton;
class QPainter;

// The basic look of a button-bar button: its icon and text, nothing behind them. Looks derive from it
// and paint their own background before calling paint of this base.
class ButtonUI {
public:
    virtual ~ButtonUI() = default;
    virtual void installUI(ButtonBarButton& button);
    virtual void paint(QPainter& painter, ButtonBarButton& button);
};
