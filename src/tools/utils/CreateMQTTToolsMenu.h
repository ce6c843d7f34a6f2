#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

class QMenu;

// Fills a window's "MQTT Tools" menu; each item's command is the tool name the launcher takes.
// A tool whose window does not exist yet is shown disabled. Icons load when the menu first opens.
class CreateMQTTToolsMenu {
public:
    explicit CreateMQTTToolsMenu(LanguageBundle::Ptr labels) : labels_(std::move(labels)) {}

    void createIt(QMenu* menu, ActionListener* listener) const;

private:
    LanguageBundle::Ptr labels_;
};
