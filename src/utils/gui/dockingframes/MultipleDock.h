#pragma once

#include "utils/gui/dockingframes/Dockable.h"

// One of any number of docks of a kind (topic tabs, editor tabs, data views), shown in a working area.
// Closeable and removed from the controller when closed unless the caller locks it.
class MultipleDock : public Dockable {
    Q_OBJECT
public:
    explicit MultipleDock(const QString& title, const QIcon& icon = {}, QWidget* component = nullptr);

private:
    static QString nextId();
};
