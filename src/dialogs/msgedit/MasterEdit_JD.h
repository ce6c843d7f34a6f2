#pragma once

#include <QDialog>

// Base of the dialogs that edit, compose or import a message: their panels report each user change here.
class MasterEdit_JD : public QDialog {
    Q_OBJECT
public:
    MasterEdit_JD(QWidget* owner, const QString& title, bool modal) : QDialog(owner) {
        setWindowTitle(title);
        setModal(modal);
    }

    virtual void notifyDirty() = 0;
};
