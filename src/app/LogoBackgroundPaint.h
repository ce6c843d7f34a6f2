#pragma once

#include <QImage>

class QPainter;
class QWidget;

// Paints the main window's background picture into its empty working area: centred 25 pixels from the
// top, scaled down to the area's width less 10 pixels when it is wider.
class LogoBackgroundPaint {
public:
    explicit LogoBackgroundPaint(QImage picture) : picture_(std::move(picture)) {}

    void operator()(QPainter& painter, QWidget* area) const;

    // Where the picture goes in an area of the given width: the drawn rectangle.
    static QRect pictureRect(const QSize& picture, int areaWidth);

private:
    QImage picture_;
};
