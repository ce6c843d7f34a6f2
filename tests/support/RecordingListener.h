#pragma once

#include "utils/objects/ActionListener.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>

namespace tolvex::test {

// An action listener that keeps every event it is sent, for checks of what a dialog or widget reported.
class RecordingListener : public ActionListener {
public:
    void actionPerformed(const ActionEvent& event) override {
        commands.append(event.getActionCommand());
        ids.append(event.getID());
        sources.append(event.getSource());
        threads.append(QThread::currentThread());
        if (onEvent)
            onEvent(event);
    }

    QStringList commands;
    QList<int> ids;
    QList<QPointer<QObject>> sources;
    QList<QThread*> threads; // the thread of each call
    bool allOnGuiThread() const {
        for (QThread* t : threads)
            if (t != QCoreApplication::instance()->thread())
                return false;
        return true;
    }
    std::function<void(const ActionEvent&)> onEvent;

    // What read() gives inside the callback that act() (say, the click that completes a dialog) causes:
    // what an opener reads from a dialog before the dialog is gone.
    template <typename Read> auto readInCallback(const std::function<void()>& act, Read read) -> decltype(read()) {
        decltype(read()) seen{};
        onEvent = [&](const ActionEvent&) { seen = read(); };
        act();
        onEvent = nullptr;
        return seen;
    }
};

} // namespace tolvex::test
