#include "handlers/CommandMenuItems.h"

#include "handlers/MenuIcons.h"
#include "utils/gui/components/MyMenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void CommandMenuItems::add(QMenu* menu, const CommandTable& table, const QStringList& layout,
                           const LanguageBundle& labels, ActionListener* listener, const QString& who) {
    table.require(layout, who);
    for (const QString& name : layout) {
        if (name == QLatin1String(CommandTable::SEPARATOR)) {
            menu->addSeparator();
            continue;
        }
        const ToolCommand* row = table.find(name);
        if (!row)
            continue;
        const QString label =
            labels.getString(QLatin1String(row->textKey)) + (row->dots ? QStringLiteral("...") : QString());
        QAction* item =
            MyMenuItem::createMenuItem(label, listener, row->name, 0, row->ctrlKey, !row->bySelection, menu);
        if (row->plainKey)
            item->setShortcut(QKeySequence(row->plainKey));
        MenuIcons::setLater(item, row->icon16 ? QLatin1String(row->icon16) : QString());
        item->setObjectName(row->name);
        menu->addAction(item);
    }
}
