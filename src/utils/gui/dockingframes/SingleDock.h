#pragma once

#include "utils/gui/dockingframes/Dockable.h"

// A dock that exists once per controller under its id (the side docks of the main window). Locked by
// default: it cannot be closed, floated, minimised or maximised.
class SingleDock : public Dockable {
    Q_OBJECT
public:
    SingleDock(const QString& id, const QString& title, const QIcon& icon = {}, QWidget* component = nullptr);
};
