/*
 * Turns a layout of command names into menu items, looking each name up in the command table.
 * Items get their text, shortcut and initial state at once, while icons are only noted for
 * MenuIcons to load later.
 */
#include "handlers/CommandMenuItems.h"

#include "handlers/MenuIcons.h"
#include "utils/gui/components/MyMenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

static QAction* itemOf(QMenu* menu, const ToolCommand& row, const LanguageBundle& labels, ActionListener* listener) {
    const QString label = labels.getString(QLatin1String(row.textKey)) + (row.dots ? QStringLiteral("...") : QString());
    const bool enabled = !row.needsDocument && !row.bySelection;
    QAction* item = row.checkable
                        ? MyMenuItem::createJCheckBoxMenuItem(label, listener, row.name, 0, row.ctrlKey, enabled, menu)
                        : MyMenuItem::createMenuItem(label, listener, row.name, 0, row.ctrlKey, enabled, menu);
    // Comes after creation, so a plain key replaces a shortcut the item was created with.
    if (row.plainKey)
        item->setShortcut(QKeySequence(row.plainKey));
    // A row without an icon passes an empty path, which MenuIcons later turns into a blank icon.
    if (!row.checkable)
        MenuIcons::setLater(item, row.icon16 ? QLatin1String(row.icon16) : QString());
    item->setObjectName(row.name);
    menu->addAction(item);
    return item;
}

QList<QAction*> CommandMenuItems::add(QMenu* menu, const CommandTable& table, const QStringList& layout,
                                      const LanguageBundle& labels, ActionListener* listener, const QString& who) {
    table.require(layout, who);
    QList<QAction*> made;
    for (const QString& name : layout) {
        if (name == QLatin1String(CommandTable::SEPARATOR)) {
            menu->addSeparator();
            continue;
        }
        // Names without a row were already logged by require(), so they are skipped silently here.
        if (const ToolCommand* row = table.find(name))
            made << itemOf(menu, *row, labels, listener);
    }
    return made;
}
