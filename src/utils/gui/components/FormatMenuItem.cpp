/*
 * Builds menu actions that hold their own copy of a user format, so a listener can take it from
 * the triggered item. Both constructors end in setUp(), which sets text, command and listener
 * alike.
 */
#include "utils/gui/components/FormatMenuItem.h"

#include "utils/gui/components/ActionCommand.h"

// Without a parent the listener becomes the owner if it is a QObject; otherwise the action has no
// parent to delete it.
FormatMenuItem::FormatMenuItem(const CSVFIXFormatObject& format, ActionListener* listener, bool enabled, bool isCSV,
                               QObject* parent)
    : QAction(parent ? parent : dynamic_cast<QObject*>(listener)), cffo_(format),
      typeOfFormatObject_(isCSV ? 'C' : 'F') {
    setUp(format.getFormatName(), listener, enabled);
}

FormatMenuItem::FormatMenuItem(const FixedWidthFormatObject& format, ActionListener* listener, bool enabled,
                               QObject* parent)
    : QAction(parent ? parent : dynamic_cast<QObject*>(listener)), fwfo_(format), typeOfFormatObject_('W') {
    setUp(format.getFormatName(), listener, enabled);
}

void FormatMenuItem::setUp(const QString& name, ActionListener* listener, bool enabled) {
    // The shown name is the format's name as typed; the command is the same text.
    setText(ActionCommand::escapeMnemonics(name));
    ActionCommand::set(this, name);
    ActionCommand::connect(this, listener);
    setEnabled(enabled);
}
