#include "images/Anchor.h"

QIcon Anchor::getIcon(const QString& path) { return QIcon(getPixmap(path)); }

QPixmap Anchor::getPixmap(const QString& path) { return QPixmap::fromImage(getImage(path)); }

QImage Anchor::getImage(const QString& path) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qHash(path) | 0xff000000u);
    return image;
}

bool Anchor::canResolve(const QString& path) { return !getImage(path).isNull(); }
