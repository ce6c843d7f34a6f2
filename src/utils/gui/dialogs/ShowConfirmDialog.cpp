/*
 * Asks a yes/no question in an OptionPaneDialog and keeps the answer in a State shared by this
 * object and the box's answer handler. Both constructors fill in the callback and then call wire,
 * which opens the box. The handler stores the answer, which getResponse reads back.
 */
#include "utils/gui/dialogs/ShowConfirmDialog.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QPointer>

#include <atomic>

struct ShowConfirmDialog::State {
    OptionPaneDialog::Callback callback;
    QPointer<OptionPaneDialog> dialog;
    // Atomic because the answer is stored by the box's handler while getResponse may run on
    // another thread.
    std::atomic<int> response{OptionPaneDialog::CLOSED_OPTION};

    void wire(OptionPaneDialog* box, const std::shared_ptr<State>& self) {
        dialog = box;
        // The handler holds the State itself, so an answer can still be stored after the
        // ShowConfirmDialog is gone.
        box->open(callback, COMMAND, [self](int value, std::optional<QString>) { self->response.store(value); });
    }
};

ShowConfirmDialog::ShowConfirmDialog(QWidget* parent, const QString& message, const QString& title, int optionType,
                                     ActionListener* al)
    : state_(std::make_shared<State>()) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent" : "without parent");
    state_->callback = OptionPaneDialog::Callback(al);
    auto state = state_;
    OptionPaneDialog::buildOnGuiThread(parent, message, title, StandardBoxes::QUESTION_MESSAGE, optionType,
                                       [state](OptionPaneDialog* box) { state->wire(box, state); });
}

ShowConfirmDialog::ShowConfirmDialog(QWidget* parent, QWidget* message, const QString& title, int optionType,
                                     ActionListener* al)
    : state_(std::make_shared<State>()) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent, component message" : "without parent, component message");
    state_->callback = OptionPaneDialog::Callback(al);
    // Builds the box directly in the calling thread, so this constructor belongs on the GUI
    // thread, as Qt requires for widgets.
    state_->wire(new OptionPaneDialog(parent, message, title, StandardBoxes::QUESTION_MESSAGE, optionType), state_);
}

int ShowConfirmDialog::getResponse() const {
    const int response = state_->response.load();
    Logger::log(MY_NAME, "getResponse", "response=" + QString::number(response));
    return response;
}

OptionPaneDialog* ShowConfirmDialog::getDialog() const {
    return state_->dialog;
}
