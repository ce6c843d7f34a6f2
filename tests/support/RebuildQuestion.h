#pragma once

#include "panels/preferences/PreferencesDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

namespace tolvex::test {

// The newest question the dialog asked before a rebuild, or nullptr when it never asked. An answered one
// may linger hidden until it is deleted; each Save asks with a new box.
inline OptionPaneDialog* rebuildQuestionOf(const PreferencesDialog* dialog) {
    const QList<OptionPaneDialog*> boxes = dialog->findChildren<OptionPaneDialog*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

} // namespace tolvex::test
