#pragma once

#include "utils/gui/dockingframes/DockingDialogFrame.h"

// Base of the dialogs that edit, compose or import a message: their panels report each user change here.
// A docking dialog: window-modal over its owner, it never blocks the caller (modal is kept for the callers
// that name it; the frame's modality is the same either way).
class MasterEdit_JD : public DockingDialogFrame {
    Q_OBJECT
public:
    MasterEdit_JD(QWidget* owner, const QString& title, bool modal) : DockingDialogFrame(owner, title) {
        Q_UNUSED(modal);
    }

    virtual void notifyDirty() = 0;
};
