#pragma once

#include <QPointer>
#include <QThread>

// A worker started by MQTTWorkerFactory, reached through its kind's interface (MQTTRestoreTopic ...)
// only while it exists: the worker deletes itself once its thread has ended, and the handle then
// reads as empty. GUI thread only; copies reach the same worker.
template <typename Kind> class MQTTWorker {
public:
    MQTTWorker() = default;
    MQTTWorker(Kind* worker, QThread* thread) : worker_(worker), thread_(thread) {}

    Kind* get() const { return thread_ ? worker_ : nullptr; }
    Kind* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The worker's thread; null once the worker has gone.
    QThread* thread() const { return thread_; }
    // Forgets the worker (it goes on and deletes itself when its thread ends).
    void reset() {
        worker_ = nullptr;
        thread_ = nullptr;
    }

private:
    Kind* worker_ = nullptr;
    QPointer<QThread> thread_;
};
