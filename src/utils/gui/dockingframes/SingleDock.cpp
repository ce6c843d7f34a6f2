/*
 * Passes the caller's id on unchanged; the dock is not removed when closed.
 */
#include "utils/gui/dockingframes/SingleDock.h"

SingleDock::SingleDock(const QString& id, const QString& title, const QIcon& icon, QWidget* component)
    : Dockable(Kind::Single, id, title, icon, component) {
    setLocked();
    setRemoveOnClose(false);
}
