#pragma once

#include <QColor>

class Dockable;

// The selected-tab colours windows give their docks: "myTop" a brighter and "myBottom" a darker shade of
// one base colour (the shared tab colour unless given), by the usual 0.7 colour step.
class DockTabColors {
public:
    static QColor brighter(const QColor& color);
    static QColor darker(const QColor& color);
    static void apply(Dockable& dock);
    static void apply(Dockable& dock, const QColor& base);
};
