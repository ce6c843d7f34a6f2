/*
 * Asks for one line of text or a choice from values, and keeps the answer and the text in a State
 * shared with the box's answer handler. The constructors set the callback and have wire prepare
 * the input, then open the box. The handler stores the text first and the answer second, and
 * getText and getResponse read them from whichever thread asks.
 */
#include "utils/gui/dialogs/ShowInputDialog.h"

#include "utils/handlers/Logger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <atomic>

struct ShowInputDialog::State {
    OptionPaneDialog::Callback callback;
    QPointer<OptionPaneDialog> dialog;
    std::atomic<int> response{OptionPaneDialog::CLOSED_OPTION};
    // Guards typedText, which is written by the box's handler and may be read from another thread;
    // an optional string cannot be atomic like response.
    mutable QMutex mutex;
    std::optional<QString> typedText;

    void wire(OptionPaneDialog* box, const std::shared_ptr<State>& self, const QStringList& values,
              const QString& initial) {
        dialog = box;
        // The input has to be in place before open shows the box.
        box->setInput(values, initial);
        box->open(callback, COMMAND, [self](int value, std::optional<QString> input) {
            {
                QMutexLocker lock(&self->mutex);
                // Text left in the field on Cancel or close is dropped, so getText has a value
                // only after OK. An empty entry confirmed with OK is still passed on as the box
                // delivers it.
                self->typedText = value == OptionPaneDialog::OK_OPTION ? input : std::nullopt;
            }
            // Stored after the text, so a thread that sees OK_OPTION here also finds the matching
            // text in getText.
            self->response.store(value);
        });
    }
};

ShowInputDialog::ShowInputDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                                 const QStringList& selectionValues, const QString& initialSelectionValue,
                                 ActionListener* al)
    : state_(std::make_shared<State>()) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent" : "without parent");
    state_->callback = OptionPaneDialog::Callback(al);
    // The lambda takes the shared State and copies of the values, not this, because the
    // ShowInputDialog may be gone before the GUI thread builds the box.
    auto state = state_;
    OptionPaneDialog::buildOnGuiThread(parent, message, title, messageType, OptionPaneDialog::OK_CANCEL_OPTION,
                                       [state, selectionValues, initialSelectionValue](OptionPaneDialog* box) {
                                           state->wire(box, state, selectionValues, initialSelectionValue);
                                       });
}

ShowInputDialog::ShowInputDialog(QWidget* parent, QWidget* message, const QString& title, int messageType,
                                 const QStringList& selectionValues, const QString& initialSelectionValue,
                                 ActionListener* al)
    : state_(std::make_shared<State>()) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent, component message" : "without parent, component message");
    state_->callback = OptionPaneDialog::Callback(al);
    auto* box = new OptionPaneDialog(parent, message, title, messageType, OptionPaneDialog::OK_CANCEL_OPTION);
    state_->wire(box, state_, selectionValues, initialSelectionValue);
}

int ShowInputDialog::getResponse() const {
    const int response = state_->response.load();
    Logger::log(MY_NAME, "getResponse", "response=" + QString::number(response));
    return response;
}

std::optional<QString> ShowInputDialog::getText() const {
    // Held until the copy for the caller is made, so the handler cannot change the text halfway
    // through.
    QMutexLocker lock(&state_->mutex);
    Logger::log(MY_NAME, "getText", state_->typedText ? "typedText=" + *state_->typedText : "typedText=null");
    return state_->typedText;
}

OptionPaneDialog* ShowInputDialog::getDialog() const {
    return state_->dialog;
}
