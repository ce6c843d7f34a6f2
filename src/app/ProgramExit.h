#pragma once

#include <QList>
#include <QPointer>
#include <QThread>

#include <functional>

// How the process ends: every tracked worker is asked to stop and all of them get one bounded total
// wait, so a normal exit is a normal disconnect (no last will) and no running worker is deleted; then
// the event loop ends with the status. Topic views track their subscription workers here.
class ProgramExit {
public:
    static constexpr int DEFAULT_WAIT_MS = 2000;

    // stop asks the worker to end; the entry goes away once the thread object is destroyed.
    static void trackWorker(QThread* worker, std::function<void()> stop);
    // Asks every tracked worker to stop, then waits for all within one deadline. True when all ended.
    static bool stopWorkers(int totalMillis = DEFAULT_WAIT_MS);
    // Stops the workers, then ends the event loop with the status.
    static void end(int status);

    // Tests see the status instead of the event loop ending.
    static void setEndHandlerForTests(std::function<void(int)> handler);

private:
    struct Tracked {
        QPointer<QThread> worker;
        std::function<void()> stop;
    };
    static QList<Tracked>& tracked();
    static std::function<void(int)>& endHandler();
};
