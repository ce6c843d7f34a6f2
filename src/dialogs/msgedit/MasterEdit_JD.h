#pragma once

#include "utils/gui/dockingframes/DockingDialogFrame.h"

// Base of the docking dialogs that edit, compose or import a message: their panels report each user
// change here. Like every docking dialog it is window-modal over its owner while shown and never blocks
// its caller, so `modal` asks for nothing beyond that.
class MasterEdit_JD : public DockingDialogFrame {
    Q_OBJECT
public:
    MasterEdit_JD(QWidget* owner, const QString& title, bool modal) : DockingDialogFrame(owner, title) {
        Q_UNUSED(modal)
    }

    virtual void notifyDirty() = 0;
};
