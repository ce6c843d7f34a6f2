#pragma once

#include <functional>

// How the process ends: every MQTT worker is asked to stop and all of them get one bounded total wait,
// so a normal exit is a normal disconnect (no last will) and no running worker is deleted; then the log
// is closed and the event loop ends with the status.
class ProgramExit {
public:
    static constexpr int DEFAULT_WAIT_MS = 2000;

    // True when every worker ended in time.
    static bool stopWorkers(int totalMillis = DEFAULT_WAIT_MS);
    static void end(int status);

    // Tests see the status instead of the event loop ending.
    static void setEndHandlerForTests(std::function<void(int)> handler);

private:
    static std::function<void(int)>& endHandler();
};
