/*
 * Builds a checkable menu action: MyMenuItem::setUp receives the label, listener, command and
 * keys, with the modifier supplied by ctrlModifier, and the icon form adds an image on top.
 */
#include "utils/gui/components/MyJCheckBoxMenuItem.h"

#include "images/Anchor.h"
#include "utils/gui/components/MyMenuItem.h"

int MyJCheckBoxMenuItem::ctrlModifier() {
#ifdef Q_OS_MACOS
    return int(Qt::META); // on macOS Qt names the Control key Meta
#else
    return int(Qt::CTRL);
#endif
}

// Without a parent the item belongs to the listener if that is a QObject, and is deleted with it.
// If neither gives an owner, the item has no parent and its creator must delete it.
MyJCheckBoxMenuItem::MyJCheckBoxMenuItem(const QString& label, ActionListener* listener, const QString& command,
                                         int mnemonic, int acceleratorKey, bool selected, bool enabled, QObject* parent)
    : QAction(parent ? parent : dynamic_cast<QObject*>(listener)) {
    setCheckable(true);
    MyMenuItem::setUp(this, label, listener, command, mnemonic, acceleratorKey, ctrlModifier(), enabled);
    setChecked(selected);
}

MyJCheckBoxMenuItem::MyJCheckBoxMenuItem(const QString& label, const QString& iconPath, ActionListener* listener,
                                         const QString& command, int mnemonic, int acceleratorKey, bool selected,
                                         bool enabled, QObject* parent)
    : MyJCheckBoxMenuItem(label, listener, command, mnemonic, acceleratorKey, selected, enabled, parent) {
    setIcon(Anchor::getIcon(iconPath));
    setIconVisibleInMenu(true);
}
