#pragma once

#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class DialogButtonRow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window behind the standard boxes: icon, message, an optional input and a row of buttons in the
// platform's order, yes or OK the default. It is window-modal over its parent (the caller is not blocked)
// and answers exactly once: a button, Enter (the default button), Escape or the close control (-1), then
// hides and calls onAnswer. A text that starts with the word "Warning" gets the warning icon whatever
// type the caller passed.
class OptionPaneDialog : public QDialog {
    Q_OBJECT
public:
    // Option sets and answers, with the values every caller passes and reads.
    static constexpr int DEFAULT_OPTION = -1;
    static constexpr int YES_NO_OPTION = 0;
    static constexpr int YES_NO_CANCEL_OPTION = 1;
    static constexpr int OK_CANCEL_OPTION = 2;
    static constexpr int YES_OPTION = 0;
    static constexpr int OK_OPTION = 0;
    static constexpr int NO_OPTION = 1;
    static constexpr int CANCEL_OPTION = 2;
    static constexpr int CLOSED_OPTION = -1;

    // message is shown as plain text.
    OptionPaneDialog(QWidget* parent, const QString& message, const QString& title, int messageType, int optionType);
    // Any widget as the message (the dialog takes it over).
    OptionPaneDialog(QWidget* parent, QWidget* message, const QString& title, int messageType, int optionType);

    // Input mode: a text field, or a choice among values with the initial one preselected.
    void setInput(const QStringList& choices, const QString& initialChoice);

    // Centres on the parent's window, shows without blocking.
    void showBox();
    // The answer as a button press would give it (also used by the auto-close timer with quiet = true).
    void answer(int value);
    void closeQuietly();

    bool isAnswered() const { return answered_; }
    QPushButton* button(int value) const { return buttons_.value(value); }

    // Object names of the parts: the plain-text message, the text input, the choice input and the message
    // type's icon (a plain box has none).
    static constexpr const char* MESSAGE_NAME = "optionpane.message";
    static constexpr const char* TEXT_NAME = "optionpane.text";
    static constexpr const char* CHOICE_NAME = "optionpane.choice";
    static constexpr const char* ICON_NAME = "optionpane.icon";

    // Runs fn on the GUI thread: at once when called there, else queued.
    static void onGuiThread(std::function<void()> fn);
    // Builds a box on the GUI thread (queued when called from elsewhere) and hands it to ready there. A
    // parent that went away before then leaves the box without an owner.
    static void buildOnGuiThread(QWidget* parent, const QString& message, const QString& title, int messageType,
                                 int optionType, std::function<void(OptionPaneDialog*)> ready);

    // A caller's listener; one that is also a QObject is not called once it is gone.
    class Callback {
    public:
        explicit Callback(ActionListener* listener = nullptr)
            : listener_(listener), guard_(dynamic_cast<QObject*>(listener)), guarded_(guard_ != nullptr) {}
        void send(QObject* source, const char* command) const {
            if (listener_ && (!guarded_ || guard_))
                listener_->actionPerformed(ActionEvent(source, ActionEvent::ACTION_PERFORMED, QLatin1String(command)));
        }

    private:
        ActionListener* listener_;
        QPointer<QObject> guard_;
        bool guarded_;
    };

    using Answer = std::function<void(int value, std::optional<QString> input)>;
    Answer onAnswer;

    // Shows the box for a standard box's caller: the answer goes to record (when set), then the callback
    // gets command with the box as source, then the box is released.
    void open(const Callback& callback, const char* command, Answer record = {});

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build(QWidget* message, int messageType, int optionType);
    void addButton(int value, const QString& textKey, const char* iconPath, QDialogButtonBox::ButtonRole role);

    // The platform's button order comes from the box's roles, never from the answer values.
    DialogButtonRow* buttonBox_ = nullptr;
    QMap<int, QPushButton*> buttons_;
    QLabel* messageLabel_ = nullptr;
    QLabel* iconLabel_ = nullptr;
    QWidget* inputArea_ = nullptr;
    QLineEdit* textField_ = nullptr;
    QComboBox* choiceBox_ = nullptr;
    bool answered_ = false;
};
