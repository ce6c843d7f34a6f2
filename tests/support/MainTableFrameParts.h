#pragma once

#include "app/MainTableFrame.h"
#include "support/NamedChild.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"

#include <QMenu>
#include <QMenuBar>

namespace tolvex::test {

// The tabs of the window itself: its dialogs carry working areas of the same name, outside the central widget.
inline DockWorkingArea* workAreaOf(const MainTableFrame& frame) {
    return namedChild<DockWorkingArea>(frame.centralWidget(), QStringLiteral("work"));
}

// Looked up in the bar in use: a rebuilt bar may leave its predecessor's menus until it is deleted.
inline QMenu* favoritesMenuOf(const MainTableFrame& frame) {
    return namedChild<QMenu>(frame.menuBar(), QStringLiteral("menu.favorites"));
}

} // namespace tolvex::test
