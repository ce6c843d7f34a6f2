#pragma once

#include <QStringList>
#include <QThread>

// Watches the broker's own statistics ($SYS) for the broker status monitor until stopped.
class MQTTBrokerStatusMonitor {
public:
    virtual ~MQTTBrokerStatusMonitor() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Ends the wait at once; the worker disconnects on its own thread.
    virtual void setStop() = 0;

    // The filters subscribed, in this order, each with QoS 1.
    static const QStringList& brokerStatusTopics();
};
