/*
 * Defers icon loading by keeping each icon's path as a property on its action until the menu is
 * first shown.
 */
#include "handlers/MenuIcons.h"

#include "images/Anchor.h"
#include "utils/gui/components/BlankIcon.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr const char* ICON_PATH = "tolvexIconPath";
}

void MenuIcons::setLater(QAction* item, const QString& iconPath) {
    item->setProperty(ICON_PATH, iconPath);
    item->setIconVisibleInMenu(true);
}

void MenuIcons::load(QMenu* menu) {
    for (QAction* item : menu->actions()) {
        const QVariant path = item->property(ICON_PATH);
        // No path means never registered or already loaded; an empty path is valid and gives the
        // blank icon.
        if (!path.isValid())
            continue;
        const QString icon = path.toString();
        item->setIcon(icon.isEmpty() ? BlankIcon().toIcon() : Anchor::getIcon(icon));
        item->setProperty(ICON_PATH, QVariant());
    }
}

void MenuIcons::loadOnShow(QMenu* menu) {
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu] { load(menu); }, Qt::SingleShotConnection);
}
