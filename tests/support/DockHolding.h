#pragma once

#include "utils/gui/dockingframes/Dockable.h"

#include <QWidget>
#include <QtGlobal>

namespace tolvex::test {

// The dock whose page holds the widget. A widget in no dock stops the test here, saying which.
inline Dockable* dockHolding(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* dock = qobject_cast<Dockable*>(w->property(Dockable::PAGE_PROPERTY).value<QObject*>()))
            return dock;
    qFatal("%s is in no dock", widget ? widget->metaObject()->className() : "nothing");
    return nullptr;
}

} // namespace tolvex::test
