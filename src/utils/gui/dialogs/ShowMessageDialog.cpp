/*
 * Shows a message box and can close it again after a delay. The constructors open the box and keep
 * it in a shared State through a QPointer, which turns null once the box is deleted. setTimer
 * works on that State on the GUI thread, so it needs neither this object nor a box that still
 * exists.
 */
#include "utils/gui/dialogs/ShowMessageDialog.h"

#include "utils/handlers/Logger.h"

#include <QTimer>

#include <atomic>

namespace {
// Milliseconds that count as one second in setTimer: setTimer(5) waits 5 * 1000 = 5000 ms, or 50
// ms with the unit set to 10. Atomic because setTimer may read it from a worker thread.
std::atomic<int> timerUnitMs{1000};
}

struct ShowMessageDialog::State {
    OptionPaneDialog::Callback callback;
    QPointer<OptionPaneDialog> dialog;
};

ShowMessageDialog::ShowMessageDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                                     ActionListener* al)
    : state_(std::make_shared<State>(State{OptionPaneDialog::Callback(al), {}})) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent" : "without parent");
    auto state = state_;
    OptionPaneDialog::buildOnGuiThread(parent, message, title, messageType, OptionPaneDialog::DEFAULT_OPTION,
                                       [state](OptionPaneDialog* dialog) {
                                           state->dialog = dialog;
                                           dialog->open(state->callback, COMMAND);
                                       });
}

ShowMessageDialog::ShowMessageDialog(QWidget* parent, QWidget* message, const QString& title, int messageType,
                                     ActionListener* al)
    : state_(std::make_shared<State>(State{OptionPaneDialog::Callback(al), {}})) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent, component message" : "without parent, component message");
    state_->dialog = new OptionPaneDialog(parent, message, title, messageType, OptionPaneDialog::DEFAULT_OPTION);
    state_->dialog->open(state_->callback, COMMAND);
}

void ShowMessageDialog::setTimer(int seconds) {
    Logger::log(MY_NAME, "setTimer", "value=" + QString::number(seconds));
    auto state = state_;
    const int delay = seconds * timerUnitMs.load();
    // Queued after the construction when called from a worker, so the box exists by then.
    OptionPaneDialog::onGuiThread([state, delay] {
        OptionPaneDialog* dialog = state->dialog;
        // The box may already be deleted, and then there is nothing left to close.
        if (!dialog)
            return;
        // The timer is a child of the box and dies with it, so its handler never runs with a
        // dangling dialog pointer.
        auto* sleepMonitor = new QTimer(dialog);
        sleepMonitor->setSingleShot(true);
        QObject::connect(sleepMonitor, &QTimer::timeout, dialog, [dialog] {
            // An answered box has already gone through its normal path; only an unanswered one is
            // closed here and released.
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
