#pragma once

#include <QThread>

// Takes one number out of every payload arriving on one topic and hands it to the window, stamped
// with its arrival time, until stopped.
class MQTTVisualizeMessageData {
public:
    virtual ~MQTTVisualizeMessageData() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Ends the wait at once; the worker disconnects on its own thread.
    virtual void setStop() = 0;
};
