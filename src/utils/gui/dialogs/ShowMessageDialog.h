#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// The standard message box. It never blocks: the constructor (callable from any thread) has the box
// built and shown on the GUI thread and returns at once; OK or the close control hides it and sends
// "SHOWMESSAGEDIALOG" to the callback, when one is given. The box outlives this object, so a temporary
// is enough for a box nobody answers to.
class ShowMessageDialog {
public:
    static constexpr const char* MY_NAME = "ShowMessageDialog";
    static constexpr const char* COMMAND = CmdsConstants::SHOWMESSAGEDIALOG;

    ShowMessageDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                      ActionListener* al);
    // Any widget as the message; GUI thread only.
    ShowMessageDialog(QWidget* parent, QWidget* message, const QString& title, int messageType, ActionListener* al);

    // Closes the box by itself after seconds; that way sends no event.
    void setTimer(int seconds);

    // The window, once built on the GUI thread and until it has been answered and released.
    OptionPaneDialog* getDialog() const;

    // Tests make the timer's second shorter; the program never calls this.
    static void setTimerUnitForTests(int milliseconds);

private:
    struct State;

    std::shared_ptr<State> state_;
};
