#pragma once

#include "dialogs/BulkDialog.h"
#include "support/NamedChild.h"
#include "support/ShownChild.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QLineEdit>

namespace tolvex::test {

// The file controls every bulk dialog shares, found by name as the user finds them by label.
inline QLineEdit* fileNameField(const BulkDialog* dialog) {
    return namedChild<QLineEdit>(dialog, QStringLiteral("dialog.filename"));
}
inline MyJButtonWithImage* saveButton(const BulkDialog* dialog) {
    return namedChild<MyJButtonWithImage>(dialog, QStringLiteral("SaveFile"));
}
inline MyJButtonWithImage* cancelButton(const BulkDialog* dialog) {
    return namedChild<MyJButtonWithImage>(dialog, QStringLiteral("Cancel"));
}
// The chooser Browse opened, while it is shown.
inline ShowFileChooserDialog* fileChooser(const BulkDialog* dialog) {
    return shownChild<ShowFileChooserDialog>(dialog);
}

} // namespace tolvex::test
