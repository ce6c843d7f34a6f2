#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

// The standard one-line question: a text field, or a choice among values. It never blocks: the
// constructor (callable from any thread) has the box built and shown on the GUI thread and returns at
// once; OK (or Enter in the field), Cancel or the close control hide it and send "SHOWINPUTDIALOG".
class ShowInputDialog {
public:
    static constexpr const char* MY_NAME = "ShowInputDialog";
    static constexpr const char* COMMAND = CmdsConstants::SHOWINPUTDIALOG;

    ShowInputDialog(QWidget* parent, const QString& message, const QString& title, int messageType,
                    const QStringList& selectionValues, const QString& initialSelectionValue, ActionListener* al);
    ShowInputDialog(QWidget* parent, QWidget* message, const QString& title, int messageType,
                    const QStringList& selectionValues, const QString& initialSelectionValue, ActionListener* al);

    // 0 after OK, 2 after Cancel, -1 before an answer and after the window was closed.
    int getResponse() const;
    // The typed text or the chosen value after OK (empty when nothing was typed); nothing otherwise.
    std::optional<QString> getText() const;

    OptionPaneDialog* getDialog() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
