#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/constants/CmdsConstants.h"

class QAbstractButton;

// The non-blocking option box around a caller's panel (or text) with the standard buttons of an option
// type. It is shown at once; while it is up its owner takes no input. The first answer (a button, or -1
// for closing the window) hides it, and the callback gets "SHOWOPTIONDIALOG" and reads getResponse.
// Option types and answers are those of OptionPaneDialog.
class ShowOptionDialog : public OptionPaneDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ShowOptionDialog";
    static constexpr const char* SHOWOPTIONDIALOG = CmdsConstants::SHOWOPTIONDIALOG;

    static constexpr int ERROR_MESSAGE = StandardBoxes::ERROR_MESSAGE;
    static constexpr int INFORMATION_MESSAGE = StandardBoxes::INFORMATION_MESSAGE;
    static constexpr int WARNING_MESSAGE = StandardBoxes::WARNING_MESSAGE;
    static constexpr int QUESTION_MESSAGE = StandardBoxes::QUESTION_MESSAGE;
    static constexpr int PLAIN_MESSAGE = StandardBoxes::PLAIN_MESSAGE;

    ShowOptionDialog(QWidget* owner, QWidget* message, const QString& title, int optionType, int messageType,
                     ActionListener* callback);
    ShowOptionDialog(QWidget* owner, const QString& message, const QString& title, int optionType, int messageType,
                     ActionListener* callback);

    int getResponse() const;
    // The button that gives the answer, or nullptr when the option type has none.
    QAbstractButton* getButton(int answer) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initCommon();

    ActionListener* al_ = nullptr;
    int response_ = -1;
};
