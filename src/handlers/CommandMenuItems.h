#pragma once

#include "handlers/CommandTable.h"
#include "utils/lang/LanguageBundle.h"

#include <QStringList>

class ActionListener;
class QAction;
class QMenu;

// The menu items of a layout of command names (CommandTable::SEPARATOR between groups): each item takes
// its row's text ("..." where a dialog follows), shortcut and icon (a check item has none), carries the
// command as its name and object name, and starts disabled when it needs a document or follows the
// selection. A name without a row is logged by the table and left out. Returns the items made, in their
// order, for windows that enable them later. GUI thread only.
namespace CommandMenuItems {
QList<QAction*> add(QMenu* menu, const CommandTable& table, const QStringList& layout, const LanguageBundle& labels,
                    ActionListener* listener, const QString& who);
}
