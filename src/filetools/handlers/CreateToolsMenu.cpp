/*
 * Builds one menu item for each row of the launcher's tool table, so a tool added to that table
 * appears in the menu without a change here. Each item carries the tool's name as its command,
 * which the listener can hand back to ToolLauncher.
 */
#include "filetools/handlers/CreateToolsMenu.h"

#include "filetools/handlers/ToolLauncher.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/handlers/Logger.h"

#include <QAction>
#include <QMenu>

CreateToolsMenu::CreateToolsMenu() {
    setMyLang(QLocale());
}

// Affects only menus created afterwards; existing items keep their texts.
void CreateToolsMenu::setMyLang(const QLocale& locale) {
    Logger::log(MY_NAME, "setMyLang", QString());
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

void CreateToolsMenu::createIt(QMenu* menu, ActionListener* listener) const {
    Logger::log(MY_NAME, "createIt", QString());
    const ToolLaunchTable& table = ToolLauncher::table();
    for (const ToolEntry& entry : table.entries()) {
        QAction* item = MyMenuItem::createMenuItem(labels->getString(entry.textKey), listener, entry.name, 0, 0,
                                                   table.isAvailable(entry.name), menu);
        MenuIcons::setLater(item, entry.icon);
        menu->addAction(item);
    }
}
