#pragma once

#include "utils/objects/ActionListener.h"

#include <QThread>

// A duplicate worker in its MQTT 3 or MQTT 5 form: publishes copies of messages to their own topic.
class MQTTDuplicateTopicMessages {
public:
    virtual ~MQTTDuplicateTopicMessages() = default;
    virtual void setCallBackListener(ActionListener* al) = 0;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
};
