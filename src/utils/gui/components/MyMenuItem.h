#pragma once

#include "utils/objects/ActionListener.h"

#include <QString>

class QAction;
class QObject;

// The menu-item factories every window builds its menus and popup menus with: each item carries a
// command and a listener; icons come from the program's images. Key codes are Qt key codes; 0 means none.
// The item's parent is the given one, else the listener when it is a QObject.
class MyMenuItem {
public:
    static constexpr const char* MY_NAME = "MyMenuItem";

    static QAction* createMenuItem(const QString& label, ActionListener* listener, const QString& command, int mnemonic,
                                   int acceleratorKey, bool enabled, QObject* parent = nullptr);
    // An empty icon path gives a 16-pixel blank icon, so texts line up with the items that have one.
    static QAction* createMenuItemWithIcon(const QString& label, const QString& iconPath, ActionListener* listener,
                                           const QString& command, int mnemonic, int acceleratorKey, bool enabled,
                                           QObject* parent = nullptr);
    // A checkable item, unchecked.
    static QAction* createJCheckBoxMenuItem(const QString& label, ActionListener* listener, const QString& command,
                                            int mnemonic, int acceleratorKey, bool enabled, QObject* parent = nullptr);

    // The label with the mnemonic marked (the first occurrence of the character, any case); literal
    // ampersands are kept.
    static QString labelWithMnemonic(const QString& label, int mnemonic);
    // Applies label, mnemonic, listener, command, accelerator (with the given modifier) and enabled state.
    static void setUp(QAction* item, const QString& label, ActionListener* listener, const QString& command,
                      int mnemonic, int acceleratorKey, int modifier, bool enabled);
    // The platform's menu-shortcut modifier (Ctrl; Command on macOS).
    static int menuShortcutModifier();

private:
    static QObject* parentFor(ActionListener* listener, QObject* parent);
};
