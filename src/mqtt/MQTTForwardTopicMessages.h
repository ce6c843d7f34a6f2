#pragma once

#include "utils/objects/ActionListener.h"

#include <QThread>

// A forward worker in its MQTT 3 or MQTT 5 form: publishes copies of messages to another topic.
class MQTTForwardTopicMessages {
public:
    virtual ~MQTTForwardTopicMessages() = default;
    virtual void setCallBackListener(ActionListener* al) = 0;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
};
