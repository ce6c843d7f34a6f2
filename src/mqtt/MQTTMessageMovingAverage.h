#pragma once

#include <QThread>

// Counts every message arriving on one topic filter, per topic and minute, into the run's
// MovingAverageCounter until stopped. The window reads the sums from that counter on its own timers.
class MQTTMessageMovingAverage {
public:
    virtual ~MQTTMessageMovingAverage() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Ends the wait at once; the worker disconnects on its own thread.
    virtual void setStop() = 0;
};
