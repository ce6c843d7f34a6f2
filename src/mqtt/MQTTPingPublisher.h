#pragma once

#include <QThread>

// The publisher of one ping test, on a connection of its own: publishes the test's messages to the
// test topic, one delivery under way at a time.
class MQTTPingPublisher {
public:
    virtual ~MQTTPingPublisher() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    virtual void setStop() = 0;
    virtual void interrupt() = 0;
    // Monotonic nanoseconds of the first publish; before it, of the publisher's construction.
    virtual double getStartTime() const = 0;
};
