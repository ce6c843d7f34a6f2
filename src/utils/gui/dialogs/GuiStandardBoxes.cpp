/*
 * Connects StandardBoxes to the widget dialogs by registering two handlers, and disconnects it by
 * registering empty ones.
 */
#include "utils/gui/dialogs/GuiStandardBoxes.h"

#include "utils/gui/dialogs/PromptForPasswordDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <QWidget>

void GuiStandardBoxes::install() {
    StandardBoxes::setMessageHandler([](const StandardBoxes::Message& m) {
        ShowMessageDialog box(qobject_cast<QWidget*>(m.parent), m.text, m.title, m.messageType, m.callback);
        // Without a positive number of seconds, setTimer() is not called at all.
        if (m.timerSeconds > 0)
            box.setTimer(m.timerSeconds);
    });
    StandardBoxes::setPasswordHandler(&PromptForPasswordDialog::ask);
}

// Both handlers are cleared together, so neither dialog is reachable through StandardBoxes
// afterwards.
void GuiStandardBoxes::uninstall() {
    StandardBoxes::setMessageHandler({});
    StandardBoxes::setPasswordHandler({});
}
