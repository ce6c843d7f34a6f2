#pragma once

#include "mqtt/GuiThreadCall.h"

#include <atomic>
#include <functional>
#include <memory>

// A 64-bit count kept on any thread and shown on the GUI thread: add() costs one atomic addition and
// posts at most one queued call at a time, which shows the count as it is when the call runs, so a
// flood of additions becomes a few calls. Nothing is shown once the guard's object is gone.
class GuiCounter {
public:
    using Show = std::function<void(qint64)>;
    GuiCounter(const GuiThreadCall::Guard& guard, Show show)
        : state_(std::make_shared<State>()), guard_(guard), show_(std::move(show)) {}

    void add(qint64 n = 1) {
        state_->total.fetch_add(n);
        if (state_->posted.exchange(true))
            return;
        GuiThreadCall::post(guard_, [state = state_, show = show_] {
            state->posted.store(false); // cleared first: an addition from now on posts again
            show(state->total.load());
        });
    }
    qint64 total() const { return state_->total.load(); }

private:
    struct State {
        std::atomic<qint64> total{0};
        std::atomic<bool> posted{false};
    };
    std::shared_ptr<State> state_;
    GuiThreadCall::Guard guard_;
    Show show_;
};
