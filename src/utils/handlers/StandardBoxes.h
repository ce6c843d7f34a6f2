#pragma once

#include "utils/handlers/PromptCancellation.h"
#include "utils/lang/LanguageBundle.h"

#include <QObject>
#include <QString>

#include <functional>

// Declared only: utils/objects stands above utils/handlers, and the callback is only carried here.
class ActionListener;

// How code without widgets (the MQTT workers, bulk workers, backup files) reaches the user: the standard
// message box and the connect-time password prompt. The GUI layer installs the real boxes at start-up;
// tests install their own. Without a handler a message is only logged and a password prompt is refused.
class StandardBoxes {
public:
    // Message types of the standard boxes.
    static constexpr int ERROR_MESSAGE = 0;
    static constexpr int INFORMATION_MESSAGE = 1;
    static constexpr int WARNING_MESSAGE = 2;
    static constexpr int QUESTION_MESSAGE = 3;
    static constexpr int PLAIN_MESSAGE = -1;

    struct Message {
        QObject* parent = nullptr; // a widget of the GUI layer, or none
        QString text;
        QString title;
        int messageType = ERROR_MESSAGE;
        ActionListener* callback = nullptr; // sent "SHOWMESSAGEDIALOG" on the GUI thread after the answer
        int timerSeconds = 0;               // closes by itself after this many seconds when above 0
    };

    struct PasswordRequest {
        QString title; // the broker profile's name
        LanguageBundle::Ptr labels;
        QObject* parent = nullptr;
        QString userID;
        QString brkrName;
        QString conName;
        // Set by the asker: cancel() ends the prompt with result 0 at once, also while it is shown.
        PromptCancellation::Ptr cancellation;
    };

    struct PasswordAnswer {
        int result = 0; // 1 after a valid OK, else 0
        QString userID;
        QString password;
    };

    using MessageHandler = std::function<void(const Message&)>;
    using PasswordHandler = std::function<PasswordAnswer(const PasswordRequest&)>;

    static void setMessageHandler(MessageHandler handler);
    static void setPasswordHandler(PasswordHandler handler);

    // Any thread; returns at once.
    static void showMessage(const Message& message);
    // Any thread; returns when the user has answered or the request was cancelled. Result 0 when no
    // prompt is installed or after a cancel.
    static PasswordAnswer promptForPassword(const PasswordRequest& request);
};
