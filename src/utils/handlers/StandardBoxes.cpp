/*
 * Carries messages and password prompts to whichever handlers are installed. Setters and callers
 * may run on different threads, so both handlers sit behind one mutex, and a call works on its own
 * copy.
 */
#include "utils/handlers/StandardBoxes.h"

#include "utils/handlers/Logger.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Handlers {
    QMutex mutex;
    StandardBoxes::MessageHandler message;
    StandardBoxes::PasswordHandler password;
};

Handlers& handlers() {
    // Made on first use, which C++ guarantees to happen once even when threads race.
    static Handlers instance;
    return instance;
}

} // namespace

void StandardBoxes::setMessageHandler(MessageHandler handler) {
    QMutexLocker lock(&handlers().mutex);
    handlers().message = std::move(handler);
}

void StandardBoxes::setPasswordHandler(PasswordHandler handler) {
    QMutexLocker lock(&handlers().mutex);
    handlers().password = std::move(handler);
}

void StandardBoxes::showMessage(const Message& message) {
    MessageHandler handler;
    {
        // The lock covers only the copy: a handler that runs long or installs another handler then
        // blocks nobody and cannot deadlock.
        QMutexLocker lock(&handlers().mutex);
        handler = handlers().message;
    }
    if (handler)
        handler(message);
    else
        Logger::log("StandardBoxes", "showMessage", message.title + ": " + message.text);
}

StandardBoxes::PasswordAnswer StandardBoxes::promptForPassword(const PasswordRequest& request) {
    PasswordHandler handler;
    {
        QMutexLocker lock(&handlers().mutex);
        handler = handlers().password;
    }
    if (!handler) {
        Logger::log("StandardBoxes", "promptForPassword", "no prompt available for " + request.brkrName);
        return {};
    }
    if (request.cancellation && request.cancellation->isCancelled())
        return {};
    PasswordAnswer answer = handler(request);
    // A cancel may arrive while the prompt is open; it then overrides whatever was typed.
    if (request.cancellation && request.cancellation->isCancelled())
        answer = {};
    // Callers rely on both values being present whenever the result says OK.
    if (answer.result == 1 && (answer.userID.trimmed().isEmpty() || answer.password.trimmed().isEmpty()))
        answer = {};
    return answer;
}
