#pragma once

#include "mqtt/GuiThreadCall.h"
#include "utils/objects/ActionEvent.h"
#include "utils/objects/ActionListener.h"

// A worker's listener with the guard taken when it was given: events reach it on the GUI thread, and
// none once it is gone. A listener that is a QObject guards itself; another one is guarded by the
// worker's window (without a window it is the caller's to keep alive).
class GuardedListener {
public:
    GuardedListener() = default;
    GuardedListener(ActionListener* listener, QObject* window)
        : listener_(listener), guard_(guardFor(listener, window)) {}

    void send(QObject* source, const QString& command) const {
        if (!listener_)
            return;
        GuiThreadCall::post(guard_, [listener = listener_, s = QPointer<QObject>(source), command] {
            listener->actionPerformed(ActionEvent(s.data(), ActionEvent::ACTION_PERFORMED, command));
        });
    }

    ActionListener* get() const { return listener_; }

private:
    static GuiThreadCall::Guard guardFor(ActionListener* listener, QObject* window) {
        if (auto* self = dynamic_cast<QObject*>(listener))
            return GuiThreadCall::Guard(self);
        return GuiThreadCall::Guard(window);
    }

    ActionListener* listener_ = nullptr;
    GuiThreadCall::Guard guard_;
};
