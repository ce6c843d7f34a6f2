#include "models/HeldRowsDisposal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Lists smaller than this are freed where they are let go: a thread's wake-up costs more.
constexpr qsizetype SMALL_LIST = 1024;

struct Disposer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable freed;
    std::deque<QList<MyMqttMessage>> queue;
    bool busy = false;

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !queue.empty(); });
            QList<MyMqttMessage> rows = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            rows = QList<MyMqttMessage>();
            lock.lock();
            busy = false;
            if (queue.empty())
                freed.notify_all();
        }
    }
};

// Made once and never destroyed: its thread may still be freeing while the process ends, and what it
// holds then stays reachable.
Disposer& disposer() {
    static Disposer* instance = [] {
        auto* d = new Disposer;
        std::thread([d] { d->run(); }).detach();
        return d;
    }();
    return *instance;
}

} // namespace

void HeldRowsDisposal::dispose(QList<MyMqttMessage>&& rows) {
    QList<MyMqttMessage> taken = std::move(rows);
    if (taken.size() < SMALL_LIST)
        return;
    Disposer& d = disposer();
    {
        const std::lock_guard lock(d.mutex);
        d.queue.push_back(std::move(taken));
    }
    d.wake.notify_one();
}

void HeldRowsDisposal::waitUntilFreed() {
    Disposer& d = disposer();
    std::unique_lock lock(d.mutex);
    d.freed.wait(lock, [&d] { return d.queue.empty() && !d.busy; });
}
