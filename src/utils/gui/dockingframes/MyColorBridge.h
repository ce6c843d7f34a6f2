#pragma once

#include "utils/gui/dockingframes/DockColorBridge.h"

class DockController;

// The tab-colour hook of every docking window: a selected, focused tab takes the colours its dock put
// under "myTop" (top) and "myBottom" (bottom and border); every other tab state keeps the look's.
class MyColorBridge : public DockColorBridge {
public:
    static constexpr const char* MY_NAME = "MyColorBridge";
    static constexpr const char* MY_TOP = "myTop";
    static constexpr const char* MY_BOTTOM = "myBottom";

    // Registers a bridge for the tab kind at client priority.
    static void install(DockController& control);

    void add(const QString& key, DockTabColorObserver& observer) override;
    void remove(const QString& key, DockTabColorObserver& observer) override;
    void set(const QString& key, const QColor& proposed, DockTabColorObserver& observer) override;

private:
    static QColor lookup(Dockable* dock, const char* colorKey, const QColor& proposed);
};
