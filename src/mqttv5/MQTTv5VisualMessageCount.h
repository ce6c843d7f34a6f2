/*
 * Ties the shared message count worker to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/VisualMessageCountBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The message count over MQTT 5.
class MQTTv5VisualMessageCount final : public VisualMessageCountBase<MQTTv5Handler> {
public:
    using VisualMessageCountBase::VisualMessageCountBase;
    // Placed here because className() resolves to this class until this body ends.
    ~MQTTv5VisualMessageCount() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5VisualTopicMsgCount"); }
};
