#pragma once

#include <functional>
#include <memory>
#include <mutex>

// Lets whoever asked for a prompt end it as cancelled, from any thread: the prompt installs how it
// closes, the asker calls cancel(). A handler installed after the cancel runs at once, so a prompt that
// is still being built never waits for an answer nobody needs.
class PromptCancellation {
public:
    using Ptr = std::shared_ptr<PromptCancellation>;

    static Ptr create() { return std::make_shared<PromptCancellation>(); }

    void cancel() {
        std::function<void()> handler;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (cancelled_)
                return;
            cancelled_ = true;
            handler = std::move(onCancel_);
        }
        if (handler)
            handler();
    }

    bool isCancelled() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return cancelled_;
    }

    void setCancelHandler(std::function<void()> handler) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!cancelled_) {
                onCancel_ = std::move(handler);
                return;
            }
        }
        if (handler)
            handler();
    }

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::function<void()> onCancel_;
};
