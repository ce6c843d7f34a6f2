/*
 * Serves an icon from a list of square sizes and draws a size through the render callback when a
 * request first picks it. Pixmap and paint requests choose a size with bestIndex, get its QIcon
 * from iconAt, and leave the final fitting and the mode effects to that QIcon. Clones share one
 * Shared block, so a size drawn for one is ready for the others.
 */
#include "images/LazyIconEngine.h"

#include <QPainter>
#include <QPixmap>

namespace {

int area(const QSize& size) {
    return size.width() * size.height();
}

} // namespace

LazyIconEngine::LazyIconEngine(int nominal, const QList<int>& sizes, Render render)
    : shared_(std::make_shared<Shared>()) {
    // With nominal always in the list, index 0 exists even when sizes is empty; bestIndex starts
    // from it unchecked.
    shared_->sizes << QSize(nominal, nominal);
    for (int size : sizes)
        if (!shared_->sizes.contains(QSize(size, size)))
            shared_->sizes << QSize(size, size);
    shared_->render = std::move(render);
}

// The smallest size that still covers the request, else the largest there is.
int LazyIconEngine::bestIndex(const QSize& size) const {
    const QList<QSize>& sizes = shared_->sizes;
    const int wanted = area(size);
    int best = 0;
    for (int i = 1; i < sizes.size(); ++i) {
        const int a = area(sizes.at(best));
        const int b = area(sizes.at(i));
        const bool bothCover = qMin(a, b) >= wanted;
        // With sizes 16, 24, 32 and a request for 20 (area 400), 24 replaces 16 because 256 does
        // not cover; 32 then loses to 24 because both cover and 24 is smaller.
        if ((bothCover && b < a) || (!bothCover && b > a))
            best = i;
    }
    return best;
}

const QIcon& LazyIconEngine::iconAt(int index) {
    auto it = shared_->drawn.find(index);
    if (it == shared_->drawn.end()) {
        const QImage image = shared_->render(shared_->sizes.at(index).width());
        it = shared_->drawn.insert(index, QIcon(QPixmap::fromImage(image)));
    }
    // The reference points into the hash, and a later insert may move its entries, so callers use
    // it at once.
    return *it;
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return iconAt(bestIndex(size)).pixmap(size, 1.0, mode, state);
}

QPixmap LazyIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
    return iconAt(bestIndex(size * scale)).pixmap(size, scale, mode, state);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    iconAt(bestIndex(rect.size() * scale)).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    QSize actual = shared_->sizes.at(bestIndex(size));
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // Only normal, off pictures are stored; the others are made from them on demand.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return {};
    return shared_->sizes;
}

QString LazyIconEngine::key() const {
    return QStringLiteral("LazyIconEngine");
}

QIconEngine* LazyIconEngine::clone() const {
    return new LazyIconEngine(shared_);
}
