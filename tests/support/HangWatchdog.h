#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace tolvex::test {

// Ends the test process with a message when a step holds the thread past its time: a GUI thread blocked
// in a system call cannot fail a QTRY by itself, and the whole suite would wait for the test's timeout.
class HangWatchdog {
public:
    HangWatchdog(const char* what, qint64 ms) : what_(what) {
        thread_ = std::thread([this, ms] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return disarmed_; })) {
                std::fprintf(stderr, "HANG: %s did not return within %lld ms\n", what_, static_cast<long long>(ms));
                std::_Exit(3);
            }
        });
    }
    ~HangWatchdog() {
        {
            std::lock_guard lock(mutex_);
            disarmed_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    const char* what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool disarmed_ = false;
    std::thread thread_;
};

} // namespace tolvex::test
