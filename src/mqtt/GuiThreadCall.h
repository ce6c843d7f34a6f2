#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <functional>

// Hands a call from any thread to the GUI thread, queued: it never runs on the sender's thread, even
// when that is the GUI thread. A call with a guard runs only while the guard's object still lives, so a
// window closed meanwhile gets nothing.
class GuiThreadCall {
public:
    // Taken while the guarded object surely lives (when the worker is made or started); none: unguarded.
    class Guard {
    public:
        Guard() = default;
        explicit Guard(QObject* object) : guarded_(object != nullptr), object_(object) {}
        explicit Guard(const QPointer<QObject>& object) : guarded_(!object.isNull()), object_(object) {}
        bool allows() const { return !guarded_ || !object_.isNull(); }

    private:
        bool guarded_ = false;
        QPointer<QObject> object_;
    };

    static void post(const Guard& guard, std::function<void()> call) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, call = std::move(call)] {
                if (guard.allows())
                    call();
            },
            Qt::QueuedConnection);
    }

    static bool onGuiThread() {
        return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
};
