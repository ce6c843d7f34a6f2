#pragma once

#include <QObject>
#include <QPointer>

class QAbstractSlider;
class QScrollBar;

// Keeps a second scroll bar in step with a leading one (the two panes of a side-by-side view): the
// follower takes the leader's relative position. A leader without any range leaves the follower at its start.
class ScrollBarSynchronizer : public QObject {
    Q_OBJECT
public:
    explicit ScrollBarSynchronizer(QScrollBar* follower, QObject* parent = nullptr);

    // Follows every change of the leader's value and range.
    void attach(QScrollBar* leading);
    // One step of following; positions are taken with the visible amount counted into the range.
    void stateChanged(const QAbstractSlider* leading);

    // The follower's new position for a leader at value v with range r (maximum - minimum, visible amount
    // included), the follower spanning d with visible amount e2.
    static long long followPosition(long long v, long long r, long long d, long long e2);

private:
    QPointer<QScrollBar> msbScrollBar;
};
