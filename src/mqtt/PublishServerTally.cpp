/*
 * Copies the run's counters for display and keeps the first problem text under a mutex.
 */
#include "mqtt/PublishServerTally.h"

PublishServerTally::Counts PublishServerTally::counts() const {
    Counts c;
    c.delivered = delivered_.load();
    c.failed = failed_.load();
    c.unconfirmed = unconfirmed_.load();
    c.planned = unlimited_ ? 0 : planned_.load();
    return c;
}

bool PublishServerTally::noteProblem(const QString& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!firstProblem_.isEmpty())
        return false;
    // An empty text is stored as "?", since an empty firstProblem_ means that no problem has come
    // yet and a second caller would also get true.
    firstProblem_ = text.isEmpty() ? QStringLiteral("?") : text;
    return true;
}

QString PublishServerTally::firstProblem() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return firstProblem_;
}
