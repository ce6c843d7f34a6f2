#pragma once

#include <QColor>
#include <QMargins>

class QPainter;
class QWidget;

// The thin line around a fold panel's content: left, right and bottom, no top line.
class FoldPanelBorder {
public:
    static constexpr int top = 0;
    static constexpr int left = 1;
    static constexpr int right = 1;
    static constexpr int bottom = 1;

    FoldPanelBorder() : color_(Qt::white) {}
    explicit FoldPanelBorder(const QColor& color) : color_(color) {}

    QColor getColor() const { return color_; }
    QMargins getBorderInsets() const { return {left, top, right, bottom}; }
    QMargins getBorderInsets(QMargins& insets) const { return insets = getBorderInsets(); }
    bool isBorderOpaque() const { return false; }
    // Lines measured from the widget's own origin.
    void paintBorder(QPainter& painter, const QWidget& widget) const;

private:
    QColor color_;
};
