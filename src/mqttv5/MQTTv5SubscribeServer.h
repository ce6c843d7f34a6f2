/*
 * Ties the shared subscribe server worker to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/SubscribeServerBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The subscribe server's subscriber over MQTT 5.
class MQTTv5SubscribeServer final : public SubscribeServerBase<MQTTv5Handler> {
public:
    using SubscribeServerBase::SubscribeServerBase;
    // Must stay in this class: virtual calls made from a base destructor miss its overrides.
    ~MQTTv5SubscribeServer() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5SubscribeServer"); }
};
