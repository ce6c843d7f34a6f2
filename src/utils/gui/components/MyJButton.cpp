/*
 * Creates push buttons with a tooltip, a listener and a stored preferred size. The shorter
 * constructors fill in the default size or the enabled state and delegate, so the shared setup
 * stands in one constructor only.
 */
#include "utils/gui/components/MyJButton.h"

#include "utils/gui/components/ActionCommand.h"

MyJButton::MyJButton(const QString& text, ActionListener* listener, QWidget* parent)
    : MyJButton(text, listener, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), true, parent) {}

MyJButton::MyJButton(const QString& text, ActionListener* listener, QSize size, QWidget* parent)
    : MyJButton(text, listener, size, true, parent) {}

// The tooltip takes the text as given, while the label takes the escaped form.
MyJButton::MyJButton(const QString& text, ActionListener* listener, QSize size, bool enabled, QWidget* parent)
    : QPushButton(ActionCommand::escapeMnemonics(text), parent), preferredSize_(size) {
    setToolTip(text);
    // Without this, Enter in a dialog would press the button when it has the focus.
    setAutoDefault(false);
    ActionCommand::connect(this, listener);
    setEnabled(enabled);
}

MyJButton::MyJButton(const QString& text, ActionListener* listener, QSize size, bool enabled, const QString& command,
                     QWidget* parent)
    : MyJButton(text, listener, size, enabled, parent) {
    // Only the forms with a command parameter get here; the others set no command.
    ActionCommand::set(this, command);
}

MyJButton::MyJButton(const QString& text, ActionListener* listener, bool enabled, QWidget* parent)
    : MyJButton(text, listener, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, parent) {}

MyJButton::MyJButton(const QString& text, ActionListener* listener, bool enabled, const QString& command,
                     QWidget* parent)
    : MyJButton(text, listener, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, command, parent) {}
