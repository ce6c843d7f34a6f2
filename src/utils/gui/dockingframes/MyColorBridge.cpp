/*
 * Works out a tab colour afresh on each set() call from the key, the proposed colour and the
 * observer's dock, then passes the result to the observer. The bridge keeps nothing between calls,
 * so add() and remove() have nothing to do.
 */
#include "utils/gui/dockingframes/MyColorBridge.h"

#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/Dockable.h"

void MyColorBridge::install(DockController& control) {
    control.getColors().publish(DockColorManager::Priority::Client, DockColorManager::KIND_TAB,
                                std::make_shared<MyColorBridge>());
}

void MyColorBridge::add(const QString&, DockTabColorObserver&) {}

void MyColorBridge::remove(const QString&, DockTabColorObserver&) {}

void MyColorBridge::set(const QString& key, const QColor& proposed, DockTabColorObserver& observer) {
    QColor color = proposed;
    if (key == QLatin1String("stack.tab.top.selected.focused"))
        color = lookup(observer.getDockable(), MY_TOP, proposed);
    else if (key == QLatin1String("stack.tab.bottom.selected.focused") ||
             key == QLatin1String("stack.tab.border.selected.focused"))
        color = lookup(observer.getDockable(), MY_BOTTOM, proposed);
    observer.set(color);
}

// A missing dock or an invalid colour under the key yields the proposed colour, so the look's own
// colour remains.
QColor MyColorBridge::lookup(Dockable* dock, const char* colorKey, const QColor& proposed) {
    if (!dock)
        return proposed;
    const QColor color = dock->getColors().getColor(QLatin1String(colorKey));
    return color.isValid() ? color : proposed;
}
