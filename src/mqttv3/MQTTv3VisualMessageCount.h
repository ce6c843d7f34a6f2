/*
 * Instantiates the shared counting template with MQTTv3Handler and inherits its constructors, so
 * callers pass the base's arguments.
 */
#pragma once

#include "mqttcmn/VisualMessageCountBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The message count over MQTT 3.1 / 3.1.1.
class MQTTv3VisualMessageCount final : public VisualMessageCountBase<MQTTv3Handler> {
public:
    using VisualMessageCountBase::VisualMessageCountBase;
    ~MQTTv3VisualMessageCount() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3VisualTopicMsgCount"); }
};
