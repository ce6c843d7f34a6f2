#pragma once

#include "mqtt/hdrs/InquireTopicAtrributes.h"

#include <QThread>

// The subscription worker of one open topic tab, in its MQTT 3 or MQTT 5 form.
class MQTTBrowseTopicMessages {
public:
    virtual ~MQTTBrowseTopicMessages() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // The worker disconnects and ends at its next check.
    virtual void stopPlease() = 0;
    // Filled before "WMQActionDone" is sent.
    virtual const InquireTopicAtrributes& getITA() const = 0;
};
