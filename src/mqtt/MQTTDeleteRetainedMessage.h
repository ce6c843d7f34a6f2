#pragma once

#include <QString>
#include <QThread>

// Deletes retained messages over one kept-open connection: start, connect(), one
// deleteRetainedMessage per topic, stopPlease(). Its boxes close by themselves after 7 seconds.
class MQTTDeleteRetainedMessage {
public:
    virtual ~MQTTDeleteRetainedMessage() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    virtual bool connect() = 0;
    virtual void deleteRetainedMessage(const QString& topic) = 0;
    virtual void stopPlease() = 0;
};
