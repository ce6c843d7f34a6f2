#pragma once

#include <QString>

#include <atomic>
#include <mutex>

// What the workers of one publish-server run did, all threads together. A message counts as delivered
// once the library wrote it (QoS 0) or the broker acknowledged it (QoS 1 and 2); failed when the library
// or the broker refused it; unconfirmed when the run ended with it under way or unsent. The first
// problem of the run is kept for the run's one box. Any thread.
class PublishServerTally {
public:
    struct Counts {
        qint64 delivered = 0;
        qint64 failed = 0;
        qint64 unconfirmed = 0;
        // Messages the workers set out to publish; 0 while one of them runs without a limit.
        qint64 planned = 0;
    };

    // The new number of delivered messages.
    qint64 addDelivered() { return delivered_.fetch_add(1, std::memory_order_relaxed) + 1; }
    void addFailed() { failed_.fetch_add(1, std::memory_order_relaxed); }
    void addUnconfirmed(qint64 n) { unconfirmed_.fetch_add(n, std::memory_order_relaxed); }
    void addPlanned(qint64 n) { planned_.fetch_add(n, std::memory_order_relaxed); }
    void setUnlimited() { unlimited_ = true; }
    qint64 deliveredCount() const { return delivered_.load(std::memory_order_relaxed); }
    Counts counts() const;

    // True for the first problem of the run, which is kept; later ones are only the caller's to log.
    bool noteProblem(const QString& text);
    QString firstProblem() const;

    // True for the one caller that is to post a display refresh while none is pending.
    bool claimRefresh() { return !refreshPending_.exchange(true); }
    void refreshShown() { refreshPending_ = false; }

private:
    std::atomic<qint64> delivered_{0};
    std::atomic<qint64> failed_{0};
    std::atomic<qint64> unconfirmed_{0};
    std::atomic<qint64> planned_{0};
    std::atomic<bool> unlimited_{false};
    std::atomic<bool> refreshPending_{false};
    mutable std::mutex mutex_;
    QString firstProblem_;
};
