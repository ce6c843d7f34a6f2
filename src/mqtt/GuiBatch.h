#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>

// Hands items from any thread to the GUI thread in order, many per queued call: the first item of an
// empty batch posts one call, which takes everything that arrived until it runs. Nothing is delivered
// once the receiving object is gone.
template <typename T> class GuiBatch {
public:
    using Deliver = std::function<void(QList<T>&&)>;

    GuiBatch(QObject* receiver, Deliver deliver) : state_(std::make_shared<State>(receiver, std::move(deliver))) {}

    void append(T item) {
        bool first = false;
        {
            const std::lock_guard<std::mutex> lock(state_->mutex);
            first = state_->pending.isEmpty();
            state_->pending.append(std::move(item));
        }
        if (first)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [state = state_] { state->flush(); }, Qt::QueuedConnection);
    }

private:
    struct State {
        State(QObject* r, Deliver d) : receiver(r), deliver(std::move(d)) {}
        void flush() {
            QList<T> batch;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                batch.swap(pending);
            }
            if (receiver && !batch.isEmpty())
                deliver(std::move(batch));
        }
        std::mutex mutex;
        QList<T> pending;
        QPointer<QObject> receiver;
        Deliver deliver;
    };
    std::shared_ptr<State> state_;
};
