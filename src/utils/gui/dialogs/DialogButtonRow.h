#pragma once

#include <QDialogButtonBox>

class QPushButton;

// The one button row of the program's dialogs: the dialog's own buttons (they keep their commands and
// listeners) placed by their roles in the platform's order, the first affirmative one the default, so
// that Enter runs it. Under a right-to-left locale the row is mirrored by Qt.
class DialogButtonRow : public QDialogButtonBox {
    Q_OBJECT
public:
    explicit DialogButtonRow(QWidget* parent = nullptr);

    // Roles: AcceptRole or YesRole for the affirmative button (Save, OK, Find), RejectRole for Cancel or
    // Close, ActionRole for a further command (Test), ResetRole for "Set Defaults".
    QPushButton* add(QPushButton* button, ButtonRole role);
};
