#pragma once

#include "utils/handlers/StandardBoxes.h"

#include <QList>
#include <QMutex>

namespace tolvex::test {

// Stands in for the standard boxes while it lives: records every message box and every password
// request, and answers the prompts from a queue (Cancel when the queue is empty).
class RecordingBoxes {
public:
    RecordingBoxes();
    ~RecordingBoxes();

    void answerPrompt(const StandardBoxes::PasswordAnswer& answer);
    QList<StandardBoxes::Message> messages() const;
    QList<StandardBoxes::PasswordRequest> prompts() const;
    QStringList texts() const;
    void clear();

private:
    mutable QMutex mutex_;
    QList<StandardBoxes::Message> messages_;
    QList<StandardBoxes::PasswordRequest> prompts_;
    QList<StandardBoxes::PasswordAnswer> answers_;
};

} // namespace tolvex::test
