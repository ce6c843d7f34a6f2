#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QWidget>

#include <memory>

// The standard yes/no question. It never blocks: the constructor (callable from any thread) has the box
// built and shown on the GUI thread and returns at once; an answer, or the close control (-1), hides it
// and sends "SHOWCONFIRMDIALOG" to the callback, which reads getResponse.
class ShowConfirmDialog {
public:
    static constexpr const char* MY_NAME = "ShowConfirmDialog";
    static constexpr const char* COMMAND = CmdsConstants::SHOWCONFIRMDIALOG;

    ShowConfirmDialog(QWidget* parent, const QString& message, const QString& title, int optionType,
                      ActionListener* al);
    ShowConfirmDialog(QWidget* parent, QWidget* message, const QString& title, int optionType, ActionListener* al);

    // 0 yes or OK, 1 no, 2 cancel; -1 before an answer and after the window was closed.
    int getResponse() const;

    OptionPaneDialog* getDialog() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
