/*
 * Decides where a window may open. A wanted place that shows enough of the window's top on one
 * screen is kept unchanged; otherwise the window moves to the screen nearest to its wanted top
 * left corner. The overload without a screen list gathers the session's available areas and passes
 * them to the other, which works on plain rectangles.
 */
#include "utils/gui/handlers/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// A strip of the window's top this wide and tall must show, so the user can take the window by it.
constexpr int GRIP_WIDTH = 100;
constexpr int GRIP_HEIGHT = 20;

// Zero for a point inside the area; the squares are summed in 64 bits, where an int could
// overflow.
qint64 distanceSquared(const QRect& area, const QPoint& point) {
    const qint64 dx = point.x() < area.left() ? area.left() - point.x() : std::max(0, point.x() - area.right());
    const qint64 dy = point.y() < area.top() ? area.top() - point.y() : std::max(0, point.y() - area.bottom());
    return dx * dx + dy * dy;
}

// An extent larger than the area makes high equal low, which pins the window to the left or top
// edge. With low 0, extent 800 and area 1920, a value of 3000 becomes 1120.
int clampInto(int value, int low, int extent, int areaExtent) {
    const int high = low + std::max(0, areaExtent - extent);
    return std::clamp(value, low, high);
}

} // namespace

QPoint ScreenPlacement::visibleTopLeft(const QPoint& wanted, const QSize& size, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return wanted;
    const QRect grip(wanted, QSize(std::min(GRIP_WIDTH, std::max(1, size.width())), GRIP_HEIGHT));
    for (const QRect& area : screens)
        if (area.contains(grip))
            return wanted;
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& area : screens) {
        const qint64 d = distanceSquared(area, wanted);
        // On a tie the screen listed first stays.
        if (d < best) {
            best = d;
            nearest = &area;
        }
    }
    return {clampInto(wanted.x(), nearest->left(), size.width(), nearest->width()),
            clampInto(wanted.y(), nearest->top(), size.height(), nearest->height())};
}

QPoint ScreenPlacement::visibleTopLeft(const QPoint& wanted, const QSize& size) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return visibleTopLeft(wanted, size, areas);
}
