/*
 * Builds a push button from a label, an icon path and a listener. The shorter constructors fill in
 * the default size or an enabled state of true and hand over to the one that takes both, which
 * does the wiring. The forms with a command run that same wiring first and then attach the
 * command.
 */
#include "utils/gui/components/MyJButtonWithImage.h"

#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       QWidget* parent)
    : MyJButtonWithImage(label, listener, iconPath, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), true, parent) {}

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       QSize size, QWidget* parent)
    : MyJButtonWithImage(label, listener, iconPath, size, true, parent) {}

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       QSize size, bool enabled, QWidget* parent)
    : QPushButton(Anchor::getIcon(iconPath), ActionCommand::escapeMnemonics(label), parent), preferredSize_(size) {
    // The tooltip gets the label as given, while the button text went through escapeMnemonics,
    // because QPushButton reads an ampersand in its text as a shortcut mark.
    setToolTip(label);
    setAutoDefault(false);
    ActionCommand::connect(this, listener);
    setEnabled(enabled);
    updateGeometry();
}

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       QSize size, bool enabled, const QString& command, QWidget* parent)
    : MyJButtonWithImage(label, listener, iconPath, size, enabled, parent) {
    ActionCommand::set(this, command);
    setObjectName(command); // tests find a button by its command
}

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       bool enabled, QWidget* parent)
    : MyJButtonWithImage(label, listener, iconPath, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, parent) {}

MyJButtonWithImage::MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                                       bool enabled, const QString& command, QWidget* parent)
    : MyJButtonWithImage(label, listener, iconPath, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, command, parent) {}

// Layouts keep the size hints they have read, so updateGeometry is needed to make them ask again;
// without it the new size would wait for some later relayout.
void MyJButtonWithImage::setPreferredSize(QSize size) {
    preferredSize_ = size;
    updateGeometry();
}
