#pragma once

#include <QString>

class QAction;
class QMenu;

// Menu icons are loaded when their menu first opens, not when the menu bar is built: a window's start
// then decodes only what it shows.
class MenuIcons {
public:
    // Remembers the icon path of the item (empty: a blank icon, so texts line up).
    static void setLater(QAction* item, const QString& iconPath);
    // Loads the remembered icons of the menu's items when it is about to show, once.
    static void loadOnShow(QMenu* menu);
    // Loads them now (the menu is about to be shown by other means).
    static void load(QMenu* menu);
};
