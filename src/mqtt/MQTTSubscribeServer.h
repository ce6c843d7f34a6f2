#pragma once

#include <QString>
#include <QThread>

// The subscriber of the subscribe server: hands every message arriving on its topic to the window
// until stopped.
class MQTTSubscribeServer {
public:
    virtual ~MQTTSubscribeServer() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    virtual void setStop() = 0;
    virtual void interrupt() = 0;
    // The payload text of the latest message (cut for display).
    virtual QString getMessageData() const = 0;
};
