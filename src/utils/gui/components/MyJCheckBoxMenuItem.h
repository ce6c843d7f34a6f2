#pragma once

#include "utils/objects/ActionListener.h"

#include <QAction>

// A check-box menu item. Unlike the menu-item factories its accelerator always uses the Ctrl key,
// on macOS too.
class MyJCheckBoxMenuItem : public QAction {
    Q_OBJECT
public:
    MyJCheckBoxMenuItem(const QString& label, ActionListener* listener, const QString& command, int mnemonic,
                        int acceleratorKey, bool selected, bool enabled, QObject* parent = nullptr);
    MyJCheckBoxMenuItem(const QString& label, const QString& iconPath, ActionListener* listener, const QString& command,
                        int mnemonic, int acceleratorKey, bool selected, bool enabled, QObject* parent = nullptr);

    // The modifier of this item's accelerator: the physical Ctrl key on every platform.
    static int ctrlModifier();
};
