#include "app/LogoBackgroundPaint.h"

#include "utils/handlers/Logger.h"

#include <QPainter>

#include <exception>

LogoBackgroundPaint::LogoBackgroundPaint(QWidget* parent) : QTabWidget(parent) {
    setTabsClosable(true);
    setMovable(true);
    setDocumentMode(true);
}

void LogoBackgroundPaint::installBackground(const QImage& picture) {
    picture_ = picture;
    installed_ = true;
    update();
}

void LogoBackgroundPaint::unInstallBackground() {
    installed_ = false;
    update();
}

QRect LogoBackgroundPaint::pictureRect(const QSize& picture, int areaWidth) {
    const int w = picture.width();
    const int h = picture.height();
    if (w <= areaWidth)
        return {(areaWidth - w) / 2, 25, w, h};
    const int scaledWidth = areaWidth - 10;
    return {5, 25, scaledWidth, w > 0 ? scaledWidth * h / w : 0};
}

void LogoBackgroundPaint::paintEvent(QPaintEvent* event) {
    QTabWidget::paintEvent(event);
    if (!installed_ || count() > 0 || picture_.isNull())
        return;
    try {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(picture_.size(), width()), picture_);
    } catch (const std::exception& e) {
        Logger::log("Exception: " + QString::fromUtf8(e.what()));
    }
}
