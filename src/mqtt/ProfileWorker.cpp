/*
 * Keeps one process-wide set of the worker threads that exist, guarded by a mutex, and stops them
 * singly or all together. A worker enters the set in its constructor and leaves it in
 * finishBeforeDestruction() or at the latest in the base destructor. Stopping raises an atomic
 * flag and runs the subclass hook without blocking; waiting for the thread is a separate step.
 */
#include "mqtt/ProfileWorker.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <mutex>
#include <set>

namespace {

// Every worker that exists, for the exit's stop of all of them.
struct Registry {
    std::mutex mutex;
    std::set<ProfileWorker*> workers;
};

// Built on first use, so a worker can register however early it is made; C++ makes this first
// construction thread-safe.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

ProfileWorker::ProfileWorker(ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent)
    : parent(parent), bpo(std::move(bpo)), labels(std::move(labels)) {
    const std::lock_guard<std::mutex> lock(registry().mutex);
    registry().workers.insert(this);
}

ProfileWorker::~ProfileWorker() {
    leaveRegistry();
}

void ProfileWorker::leaveRegistry() {
    const std::lock_guard<std::mutex> lock(registry().mutex);
    registry().workers.erase(this);
}

void ProfileWorker::requestStop() {
    // The flag is set before the hook runs, so a loop the hook ends or wakes already finds
    // stopRequested() true.
    stopAsked_.store(true);
    onStopRequested();
}

bool ProfileWorker::stopAndWait(QDeadlineTimer deadline) {
    requestStop();
    return wait(deadline);
}

bool ProfileWorker::stopAllAndWait(std::chrono::milliseconds total) {
    const QDeadlineTimer deadline(total);
    // Held throughout: a worker deleted meanwhile on another thread waits in its destructor until the
    // deadline has passed, instead of going away under the wait.
    const std::lock_guard<std::mutex> lock(registry().mutex);
    for (ProfileWorker* worker : registry().workers)
        worker->requestStop();
    bool allEnded = true;
    // wait() stands left of the && so that it runs for every worker, even after one has timed out.
    // The deadline is shared: with 5 s in total and 3 s spent on the first worker, 2 s are left
    // for the others.
    for (ProfileWorker* worker : registry().workers)
        allEnded = worker->wait(deadline) && allEnded;
    if (!allEnded)
        Logger::log(QStringLiteral("workers still running at the end of the exit wait"));
    return allEnded;
}

void ProfileWorker::finishBeforeDestruction() {
    // Leaves the set while the derived object is still whole, so stopAllAndWait() cannot call its
    // virtual hook during destruction. The base destructor erases again, which then does nothing.
    leaveRegistry();
    requestStop();
    wait();
}

void ProfileWorker::showBox(const QString& text, const QString& titleKey, int kind, int closeAfterSeconds) {
    StandardBoxes::Message message;
    message.parent = parent.data();
    message.text = text;
    message.title = labels->getString(titleKey);
    message.messageType = kind;
    message.timerSeconds = closeAfterSeconds;
    StandardBoxes::showMessage(message);
}
