/*
 * Installs two handlers in StandardBoxes that record each call under mutex_, and removes them on
 * destruction because they capture this. A test queues its answers first, triggers the code, then
 * reads copies of the lists.
 */
#include "RecordingBoxes.h"

namespace tolvex::test {

RecordingBoxes::RecordingBoxes() {
    StandardBoxes::setMessageHandler([this](const StandardBoxes::Message& m) {
        QMutexLocker lock(&mutex_);
        messages_.append(m);
    });
    StandardBoxes::setPasswordHandler([this](const StandardBoxes::PasswordRequest& r) {
        QMutexLocker lock(&mutex_);
        prompts_.append(r);
        // Answers are used up in the order they were queued, one for each prompt.
        return answers_.isEmpty() ? StandardBoxes::PasswordAnswer{} : answers_.takeFirst();
    });
}

RecordingBoxes::~RecordingBoxes() {
    StandardBoxes::setMessageHandler(nullptr);
    StandardBoxes::setPasswordHandler(nullptr);
}

void RecordingBoxes::answerPrompt(const StandardBoxes::PasswordAnswer& answer) {
    QMutexLocker lock(&mutex_);
    answers_.append(answer);
}

QList<StandardBoxes::Message> RecordingBoxes::messages() const {
    QMutexLocker lock(&mutex_);
    return messages_;
}

QList<StandardBoxes::PasswordRequest> RecordingBoxes::prompts() const {
    QMutexLocker lock(&mutex_);
    return prompts_;
}

QStringList RecordingBoxes::texts() const {
    QStringList out;
    // messages() takes the lock and returns a copy; locking here as well would deadlock, as QMutex
    // is not recursive.
    for (const auto& m : messages())
        out << m.text;
    return out;
}

// Queued answers stay and still serve later prompts.
void RecordingBoxes::clear() {
    QMutexLocker lock(&mutex_);
    messages_.clear();
    prompts_.clear();
}

} // namespace tolvex::test
