/*
 * Works out the target rectangle from the area's current width at each paint, so the picture
 * follows a resize; the area's height plays no part.
 */
#include "app/LogoBackgroundPaint.h"

#include "utils/handlers/Logger.h"

#include <QPainter>
#include <QWidget>

#include <exception>

QRect LogoBackgroundPaint::pictureRect(const QSize& picture, int areaWidth) {
    const int w = picture.width();
    const int h = picture.height();
    if (w <= areaWidth)
        return {(areaWidth - w) / 2, 25, w, h};
    const int scaledWidth = areaWidth - 10;
    // An 800 x 400 picture in a 410 pixel area becomes 400 x 200; multiplying before dividing
    // keeps the integer ratio.
    return {5, 25, scaledWidth, w > 0 ? scaledWidth * h / w : 0};
}

void LogoBackgroundPaint::operator()(QPainter& painter, QWidget* area) const {
    if (picture_.isNull())
        return;
    try {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(picture_.size(), area->width()), picture_);
    } catch (const std::exception& e) {
        Logger::log("Exception: " + QString::fromUtf8(e.what()));
    }
}
