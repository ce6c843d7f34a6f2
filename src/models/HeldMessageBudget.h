#pragma once

#include <QObject>

// The memory every open topic tab may hold in received messages together, counted from the rows' own
// sizes. By default a quarter of the machine's physical memory, read once at start-up; tests inject a
// small limit. When the held bytes reach the limit, `reached` tells every tab to stop receiving; rows
// freed by deleting, clearing or closing make room again. GUI thread only, like the models that count.
class HeldMessageBudget : public QObject {
    Q_OBJECT

public:
    static HeldMessageBudget& instance();

    // A quarter of the physical memory; 1 GB where it cannot be read.
    static qint64 defaultLimit();

    qint64 limit() const { return limit_; }
    void setLimit(qint64 bytes);
    qint64 held() const { return held_; }
    bool isReached() const { return held_ >= limit_; }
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
