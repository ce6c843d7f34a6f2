#pragma once

#include <QThread>

// Counts the messages arriving on one filter per topic until stopped, into the run's
// MessageCountIntervals; the window ends each interval on its own timer.
class MQTTVisualMessageCount {
public:
    virtual ~MQTTVisualMessageCount() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Ends the wait at once; the worker disconnects on its own thread.
    virtual void setStop() = 0;
};
