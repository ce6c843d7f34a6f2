/*
 * Derives a lighter and a darker shade from one base colour and stores them in a dock's own
 * colours as the two ends of its tab gradient. Alpha is carried over unchanged.
 */
#include "utils/gui/dockingframes/DockTabColors.h"

#include "objects/TolvexConstants.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyColorBridge.h"

#include <algorithm>

namespace {
constexpr double FACTOR = 0.7;
}

QColor DockTabColors::brighter(const QColor& color) {
    int r = color.red(), g = color.green(), b = color.blue();
    const int least = int(1.0 / (1.0 - FACTOR)); // a channel this dark would never grow by division
    // Pure black is lifted to 3, 3, 3. In other colours a zero channel stays zero, which keeps the
    // hue.
    if (r == 0 && g == 0 && b == 0)
        return QColor(least, least, least, color.alpha());
    auto grow = [least](int c) {
        if (c > 0 && c < least)
            c = least;
        // Channel 100 becomes 142, 200 is capped at 255, and 2 is first raised to 3 and becomes 4.
        return std::min(int(c / FACTOR), 255);
    };
    return QColor(grow(r), grow(g), grow(b), color.alpha());
}

QColor DockTabColors::darker(const QColor& color) {
    return QColor(std::max(int(color.red() * FACTOR), 0), std::max(int(color.green() * FACTOR), 0),
                  std::max(int(color.blue() * FACTOR), 0), color.alpha());
}

void DockTabColors::apply(Dockable& dock) {
    apply(dock, TolvexConstants::TAB_COLOR);
}

void DockTabColors::apply(Dockable& dock, const QColor& base) {
    dock.getColors().setColor(MyColorBridge::MY_TOP, brighter(base));
    dock.getColors().setColor(MyColorBridge::MY_BOTTOM, darker(base));
}
