#include "utils/gui/dialogs/ShowMessageDialog.h"

#include "utils/handlers/Logger.h"

#include <QTimer>

#include <atomic>

namespace {
std::atomic<int> timerUnitMs{1000};
}

struct ShowMessageDialog::State {
    QPointer<QWidget> parent;
    OptionPaneDialog::Callback callback;
    QPointer<OptionPaneDialog> dialog;
};

ShowMessageDialog::ShowMessageDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                                     ActionListener* al)
    : state_(std::make_shared<State>(State{parent, OptionPaneDialog::Callback(al), {}})) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent" : "without parent");
    const bool hadParent = parent != nullptr;
    auto state = state_;
    OptionPaneDialog::onGuiThread([state, hadParent, message, title, messageType] {
        // A parent that went away before the box could be built leaves the box without an owner.
        QWidget* owner = hadParent ? state->parent.data() : nullptr;
        auto* dialog = new OptionPaneDialog(owner, message, title, messageType, OptionPaneDialog::DEFAULT_OPTION);
        state->dialog = dialog;
        dialog->onAnswer = [state, dialog](int, std::optional<QString>) {
            state->callback.send(dialog, COMMAND);
            dialog->deleteLater();
        };
        dialog->showBox();
    });
}

ShowMessageDialog::ShowMessageDialog(QWidget* parent, QWidget* message, const QString& title, int messageType,
                                     ActionListener* al)
    : state_(std::make_shared<State>(State{parent, OptionPaneDialog::Callback(al), {}})) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent, component message" : "without parent, component message");
    auto* dialog = new OptionPaneDialog(parent, message, title, messageType, OptionPaneDialog::DEFAULT_OPTION);
    auto state = state_;
    state->dialog = dialog;
    dialog->onAnswer = [state, dialog](int, std::optional<QString>) {
        state->callback.send(dialog, COMMAND);
        dialog->deleteLater();
    };
    dialog->showBox();
}

void ShowMessageDialog::setTimer(int seconds) {
    Logger::log(MY_NAME, "setTimer", "value=" + QString::number(seconds));
    auto state = state_;
    const int delay = seconds * timerUnitMs.load();
    // Queued after the construction when called from a worker, so the box exists by then.
    OptionPaneDialog::onGuiThread([state, delay] {
        OptionPaneDialog* dialog = state->dialog;
        if (!dialog)
            return;
        auto* sleepMonitor = new QTimer(dialog);
        sleepMonitor->setSingleShot(true);
        QObject::connect(sleepMonitor, &QTimer::timeout, dialog, [dialog] {
            if (!dialog->isAnswered()) {
                dialog->closeQuietly();
                dialog->deleteLater();
            }
        });
        sleepMonitor->start(delay);
    });
}

OptionPaneDialog* ShowMessageDialog::getDialog() const {
    return state_->dialog;
}

void ShowMessageDialog::setTimerUnitForTests(int milliseconds) {
    timerUnitMs.store(milliseconds);
}
