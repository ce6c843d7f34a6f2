/*
 * Places each button by its role, then picks the default by asking the row itself, so no extra
 * state is kept.
 */
#include "utils/gui/dialogs/DialogButtonRow.h"

#include <QPushButton>

DialogButtonRow::DialogButtonRow(QWidget* parent) : QDialogButtonBox(Qt::Horizontal, parent) {}

QPushButton* DialogButtonRow::add(QPushButton* button, ButtonRole role) {
    addButton(button, role);
    button->setAutoDefault(true);
    if (role != AcceptRole && role != YesRole)
        return button;
    // The new button is already among buttons() and has to be left out.
    bool haveDefault = false;
    for (QAbstractButton* b : buttons())
        if (auto* push = qobject_cast<QPushButton*>(b); push && push != button && push->isDefault())
            haveDefault = true;
    if (!haveDefault)
        button->setDefault(true);
    return button;
}
