#pragma once

#include <QThread>

// One thread of a publish-server run in its MQTT 3 or MQTT 5 form: publishes its share of the run to one
// topic over a connection of its own until its count is reached or it is stopped.
class MQTTPublishServer {
public:
    virtual ~MQTTPublishServer() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Any thread, returns at once: the loop ends after the message (or backup row) under way and its
    // delay; what is under way is confirmed (bounded wait), then the worker disconnects and ends.
    virtual void setStop() = 0;
    // As setStop(); the name the window's closing steps use.
    virtual void interrupt() = 0;
};
