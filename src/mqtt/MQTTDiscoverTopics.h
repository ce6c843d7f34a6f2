#pragma once

#include <QThread>

// Counts the topics of every message arriving on a filter for the discovery window until stopped.
class MQTTDiscoverTopics {
public:
    virtual ~MQTTDiscoverTopics() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    virtual void setStop() = 0;
};
