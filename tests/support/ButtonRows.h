#pragma once

#include "utils/gui/dialogs/DialogButtonRow.h"

#include <QAbstractButton>
#include <QPushButton>

namespace tolvex::test {

// The dialog button row a button sits on, if any.
inline DialogButtonRow* buttonRowOf(const QAbstractButton* button) {
    return button ? qobject_cast<DialogButtonRow*>(button->parentWidget()) : nullptr;
}

// The buttons are all on one dialog button row, each in its role.
inline bool onOneRow(const QList<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>>& buttons) {
    DialogButtonRow* row = buttons.isEmpty() ? nullptr : buttonRowOf(buttons.first().first);
    if (!row)
        return false;
    for (const auto& [button, role] : buttons)
        if (buttonRowOf(button) != row || row->buttonRole(button) != role)
            return false;
    return true;
}

} // namespace tolvex::test
