#pragma once

#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QDialogButtonBox;

// The non-blocking option box around a caller's panel (or text) with the standard buttons of an option
// type. It is shown at once; while it is up its owner takes no input. The first answer (a button, or -1
// for closing the window) hides it, and the callback gets "SHOWOPTIONDIALOG" and reads getResponse.
class ShowOptionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "ShowOptionDialog";
    static constexpr const char* SHOWOPTIONDIALOG = "SHOWOPTIONDIALOG";

    // Option types and message types of the standard boxes.
    static constexpr int DEFAULT_OPTION = -1;
    static constexpr int YES_NO_OPTION = 0;
    static constexpr int YES_NO_CANCEL_OPTION = 1;
    static constexpr int OK_CANCEL_OPTION = 2;
    static constexpr int ERROR_MESSAGE = 0;
    static constexpr int INFORMATION_MESSAGE = 1;
    static constexpr int WARNING_MESSAGE = 2;
    static constexpr int QUESTION_MESSAGE = 3;
    static constexpr int PLAIN_MESSAGE = -1;
    // Answers: yes or OK 0, no 1, cancel 2, closed -1.
    static constexpr int YES_OPTION = 0;
    static constexpr int OK_OPTION = 0;
    static constexpr int NO_OPTION = 1;
    static constexpr int CANCEL_OPTION = 2;
    static constexpr int CLOSED_OPTION = -1;

    ShowOptionDialog(QWidget* owner, QWidget* message, const QString& title, int optionType, int messageType,
                     ActionListener* callback);
    ShowOptionDialog(QWidget* owner, const QString& message, const QString& title, int optionType, int messageType,
                     ActionListener* callback);

    int getResponse() const;
    // The button that gives the answer, or nullptr when the option type has none.
    QAbstractButton* getButton(int answer) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void initCommon(QWidget* message, const QString& title, int optionType, int messageType);
    void answer(int value);

    QPointer<QWidget> parent_;
    ActionListener* al_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    int response_ = -1;
    bool answered_ = false;
};
