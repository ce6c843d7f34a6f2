/*
 * Keeps the command string in two places: the field getActionCommand() answers from, and the
 * record ActionCommand::set() makes on the button. The constructors chain, so a listener is
 * connected only after text, icon, command and enabled state are in place.
 */
#include "utils/gui/dockingframes/MyCButton.h"

#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/Logger.h"

MyCButton::MyCButton(const QString& text, const QIcon& icon, const QString& command) {
    // An ampersand in button text marks a shortcut in Qt, so only this copy is escaped; tooltip
    // and accessible name take the text as given.
    setText(ActionCommand::escapeMnemonics(text));
    setIcon(icon);
    setToolTip(text);
    setAccessibleName(text);
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::NoFocus); // a press must not take the focus from the dock the command acts on
    setActionCommand(command);
}

MyCButton::MyCButton(const QString& text, const QIcon& icon, const QString& command, bool enabled)
    : MyCButton(text, icon, command) {
    setEnabled(enabled);
}

MyCButton::MyCButton(const QString& text, const QIcon& icon, const QString& command, bool enabled,
                     ActionListener* listener)
    : MyCButton(text, icon, command, enabled) {
    addActionListener(listener);
}

QString MyCButton::getActionCommand() const {
    Logger::log(MY_NAME, "getActionCommand", "actionCommand=" + actionCommand_);
    return actionCommand_;
}

void MyCButton::setActionCommand(const QString& command) {
    actionCommand_ = command;
    ActionCommand::set(this, command);
    Logger::log(MY_NAME, "setActionCommand", "actionCommand=" + command);
}

void MyCButton::addActionListener(ActionListener* listener) {
    ActionCommand::connect(this, listener);
}
