/*
 * Builds the tools menu by joining two sources: a fixed list gives the order and the separators,
 * and the launcher's table gives each tool's text, icon and availability.
 */
#include "tools/utils/CreateMQTTToolsMenu.h"

#include "handlers/MenuIcons.h"
#include "objects/TolvexConstants.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/components/MyMenuItem.h"

#include <QAction>
#include <QMenu>

void CreateMQTTToolsMenu::createIt(QMenu* menu, ActionListener* listener) const {
    // Menu order, an empty name for a separator.
    static const char* const order[] = {TolvexConstants::FindDeleteRetainedMessagesCmd,
                                        "",
                                        TolvexConstants::VisualizeMessageDataCmd,
                                        "",
                                        TolvexConstants::MessageMovingAverageCmd,
                                        TolvexConstants::VisualMessageCountCmd,
                                        "",
                                        TolvexConstants::PingBrokerCmd,
                                        TolvexConstants::BrokerStatusMonitorCmd,
                                        "",
                                        TolvexConstants::SubscribeServerCmd,
                                        TolvexConstants::PublishServerCmd};
    const ToolLaunchTable& table = MQTTToolLauncher::table();
    for (const char* name : order) {
        // An empty name has its terminator as first character, so this test catches the separators
        // before the table is searched.
        if (!*name) {
            menu->addSeparator();
            continue;
        }
        // A name with no entry in the table adds no item and raises no error, though the
        // separators around it stay. A new tool therefore needs both a table entry and a place in
        // the order above.
        for (const ToolEntry& entry : table.entries()) {
            if (entry.name != QLatin1String(name))
                continue;
            // The entry's name serves as the command, so the listener can find the same entry
            // again.
            QAction* item = MyMenuItem::createMenuItem(labels_->getString(entry.textKey), listener, entry.name, 0, 0,
                                                       table.isAvailable(entry.name), menu);
            MenuIcons::setLater(item, entry.icon);
            menu->addAction(item);
        }
    }
}
