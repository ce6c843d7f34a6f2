#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A worker's running flag with an interruptible sleep: clearing it (or waking it) ends a sleep at once.
class StopFlag {
public:
    bool isSet() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return set_;
    }
    void clear() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            set_ = false;
        }
        wake_.notify_all();
    }
    // Ends a sleep early without clearing the flag (a lost connection to handle).
    void wake() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            woken_ = true;
        }
        wake_.notify_all();
    }
    // Sleeps up to ms; false once the flag is cleared.
    bool sleep(int ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !set_ || woken_; });
        woken_ = false;
        return set_;
    }

    // Sleeps up to ms, ended early only by clearing the flag; false once it is cleared.
    bool sleepUnlessStopped(int ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !set_; });
        return set_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool set_ = true;
    bool woken_ = false;
};
