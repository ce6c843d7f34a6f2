#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Keeps a stored window place on a screen that exists now: a place saved on a monitor since unplugged,
// or with a changed layout, would open the window where nobody can see or grab it.
class ScreenPlacement {
public:
    ScreenPlacement() = delete;

    // wanted when enough of the window's top (where its title bar is) lies on one of the screens;
    // else the place nearest to wanted on the screen closest to it, the window inside it where it fits.
    static QPoint visibleTopLeft(const QPoint& wanted, const QSize& size, const QList<QRect>& screens);
    // The same over the available areas of the screens of this session.
    static QPoint visibleTopLeft(const QPoint& wanted, const QSize& size);
};
