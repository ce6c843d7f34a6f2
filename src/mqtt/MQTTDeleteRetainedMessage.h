#pragma once

#include "mqtt/MqttOutcome.h"

#include <QObject>
#include <QStringList>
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
    // Instead of all of the above: connects, deletes the retained message of every topic and disconnects
    // on the worker's own thread; the outcome reaches done on the GUI thread while receiver lives, then
    // the worker deletes itself (made with new, never started before). False when it runs already.
    virtual bool deleteRetainedMessagesAsync(const QStringList& topics, QObject* receiver,
                                             MqttOutcome::Callback done) = 0;
};
