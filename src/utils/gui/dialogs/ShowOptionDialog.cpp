/*
 * Builds an option box that is itself the dialog, unlike a wrapper holding a separate box. Both
 * constructors pass the content to OptionPaneDialog and finish in initCommon, which installs the
 * answer handler and shows the window. The handler records the answer and then notifies the
 * listener.
 */
#include "utils/gui/dialogs/ShowOptionDialog.h"

#include "utils/handlers/Logger.h"

#include <QPushButton>

namespace {
const char* ownerKind(QWidget* owner) {
    if (!owner)
        return "no owner";
    // Used for the log only; an owner that is not a QDialog, even a plain panel, is reported as a
    // frame.
    return qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame";
}
} // namespace

ShowOptionDialog::ShowOptionDialog(QWidget* owner, QWidget* message, const QString& title, int optionType,
                                   int messageType, ActionListener* callback)
    : OptionPaneDialog(owner, message, title, messageType, optionType), al_(callback) {
    Logger::log(MY_NAME, "<init>", ownerKind(owner));
    initCommon();
}

ShowOptionDialog::ShowOptionDialog(QWidget* owner, const QString& message, const QString& title, int optionType,
                                   int messageType, ActionListener* callback)
    : OptionPaneDialog(owner, message, title, messageType, optionType), al_(callback) {
    Logger::log(MY_NAME, "<init>", ownerKind(owner));
    initCommon();
}

void ShowOptionDialog::initCommon() {
    Logger::log(MY_NAME, "initCommon", "");
    onAnswer = [this](int value, std::optional<QString>) {
        Logger::log(MY_NAME, "initCommon:propertyChange", "value=" + QString::number(value));
        // Stored before the event is sent, because the listener calls getResponse to learn the
        // answer.
        response_ = value;
        // The listener is optional, but it is a plain pointer, so the caller must keep it alive
        // until the box has been answered.
        if (al_)
            al_->actionPerformed(ActionEvent(this, SHOWOPTIONDIALOG));
    };
    // Comes last so that the handler is in place before the user can answer.
    showBox();
}

QAbstractButton* ShowOptionDialog::getButton(int answer) const {
    return button(answer);
}

int ShowOptionDialog::getResponse() const {
    Logger::log(MY_NAME, "getResponse", "response=" + QString::number(response_));
    return response_;
}

void ShowOptionDialog::closeEvent(QCloseEvent* event) {
    Logger::log(MY_NAME, "initCommon:windowClosing", "");
    OptionPaneDialog::closeEvent(event);
}
