#pragma once

#include <QObject>

#include <algorithm>
#include <optional>

// The memory every open topic tab may hold in received messages together, counted from the rows' own
// sizes. By default the smallest of a quarter of the machine's physical memory and half of each limit the
// system sets the process (cgroup, RLIMIT_AS, RLIMIT_DATA), lowered by the setting "HeldMessagesBudgetMB"
// where it is smaller; read once at start-up. Tests inject a small limit. When the held bytes reach the limit,
// `reached` tells every tab to stop receiving; rows freed by deleting, clearing or closing make room again. GUI thread
// only, like the models that count.
class HeldMessageBudget : public QObject {
    Q_OBJECT

public:
    static HeldMessageBudget& instance();

    // The default limit of this process (see above).
    static qint64 defaultLimit();
    // The default limit from what was read: physical memory (0: unknown, then 1 GB stands for its
    // quarter), the system's limits, and the configured megabytes (0 or less: none).
    static qint64 limitFrom(qint64 physical, std::optional<qint64> cgroup, std::optional<qint64> addressSpace,
                            std::optional<qint64> data, qint64 configuredMegabytes);

    qint64 limit() const { return limit_; }
    void setLimit(qint64 bytes);
    qint64 held() const { return held_; }
    bool isReached() const { return held_ >= limit_; }
    // What may still be held before the limit is reached.
    qint64 room() const { return std::max<qint64>(0, limit_ - held_); }
    // The limit in whole megabytes, as the stop note names it.
    qint64 limitMegabytes() const { return limit_ / (1024 * 1024); }

    void hold(qint64 bytes);
    void release(qint64 bytes);

    // True the first time it is asked in a run: the box that tells of the stop is shown once.
    bool takeFirstNotice();

signals:
    // The held bytes went from below the limit to at or above it.
    void reached();

private:
    HeldMessageBudget();

    static constexpr int LARGE_BLOCK = 1024 * 1024;

    qint64 limit_;
    qint64 held_ = 0;
    bool noticed_ = false;
};
