#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QLocale>

class QMenu;

// Fills a window's "Tools" menu with the six file tools, in the launcher's order, from the file tools'
// bundle. A tool whose window does not exist yet is shown disabled. Icons load when the menu first opens.
class CreateToolsMenu {
public:
    static constexpr const char* MY_NAME = "CreateToolsMenu";

    CreateToolsMenu();
    void setMyLang(const QLocale& locale);
    void createIt(QMenu* menu, ActionListener* listener) const;

private:
    LanguageBundle::Ptr labels;
};
