/*
 * Selects MQTTv3Handler for the shared subscriber template and calls finishBeforeDestruction()
 * before the base part is destroyed.
 */
#pragma once

#include "mqttcmn/SubscribeServerBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The subscribe server's subscriber over MQTT 3.1 / 3.1.1.
class MQTTv3SubscribeServer final : public SubscribeServerBase<MQTTv3Handler> {
public:
    using SubscribeServerBase::SubscribeServerBase;
    ~MQTTv3SubscribeServer() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3SubscribeServer"); }
};
