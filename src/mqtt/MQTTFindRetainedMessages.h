#pragma once

#include <QThread>

// Lists the topics holding a retained message under filters until stopped, or for a set time after
// the subscriptions (checking what a deletion left).
class MQTTFindRetainedMessages {
public:
    virtual ~MQTTFindRetainedMessages() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    virtual void setStop() = 0;
};
