#pragma once

#include <atomic>

// The process-wide number appended to generated client ids: each call of next() hands out the current
// value and counts it up, atomically, so two threads never get the same value. Start-up seeds it.
class ClientIdCounter {
public:
    static int next() { return value().fetch_add(1); }
    static void seed(int start) { value().store(start); }
    static int current() { return value().load(); }

private:
    static std::atomic<int>& value() {
        static std::atomic<int> counter{1};
        return counter;
    }
};
