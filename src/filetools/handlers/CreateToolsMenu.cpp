#include "filetools/handlers/CreateToolsMenu.h"

#include "filetools/handlers/ToolLauncher.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/handlers/Logger.h"

#include <QMenu>

CreateToolsMenu::CreateToolsMenu() {
    setMyLang(QLocale());
}

void CreateToolsMenu::setMyLang(const QLocale& locale) {
    Logger::log(MY_NAME, "setMyLang", QString());
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

void CreateToolsMenu::createIt(QMenu* menu, ActionListener* listener) const {
    Logger::log(MY_NAME, "createIt", QString());
    const ToolLaunchTable& table = ToolLauncher::table();
    for (const ToolEntry& entry : table.entries())
        menu->addAction(MyMenuItem::createMenuItemWithIcon(labels->getString(entry.textKey), entry.icon, listener,
                                                           entry.name, 0, 0, table.isAvailable(entry.name), menu));
}
