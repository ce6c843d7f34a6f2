#pragma once

#include "handlers/CommandTable.h"
#include "utils/lang/LanguageBundle.h"

#include <QStringList>

class ActionListener;
class QMenu;

// The menu items of a layout of command names (CommandTable::SEPARATOR between groups) for a window
// without per-document enabling: each item takes its row's text ("..." where a dialog follows), shortcut
// and icon, carries the command as its name and object name, and starts disabled only when it follows
// the selection. A name without a row is logged by the table and left out. GUI thread only.
namespace CommandMenuItems {
void add(QMenu* menu, const CommandTable& table, const QStringList& layout, const LanguageBundle& labels,
         ActionListener* listener, const QString& who);
}
