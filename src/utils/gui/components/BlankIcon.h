#pragma once

#include <QColor>
#include <QIcon>

class QPainter;

// An empty square icon: keeps the texts of menu items without a picture in line with those that have one.
// With a fill colour it draws the square's outline.
class BlankIcon {
public:
    BlankIcon() = default;
    BlankIcon(const QColor& fillColor, int size) : size_(size), fillColor_(fillColor) {}

    int getIconWidth() const { return size_; }
    int getIconHeight() const { return size_; }
    const QColor& getFillColor() const { return fillColor_; }

    void paintIcon(QPainter* painter, int x, int y) const;
    // The icon as a picture of its size (transparent where nothing is drawn).
    QIcon toIcon() const;

private:
    int size_ = 16;
    QColor fillColor_; // invalid: none
};
