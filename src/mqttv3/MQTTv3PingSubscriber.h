/*
 * Pairs the shared ping subscriber template with both the MQTT 3 handler and the MQTT 3 publisher,
 * so the two sides of a run use the same protocol family.
 */
#pragma once

#include "mqttcmn/PingSubscriberBase.h"
#include "mqttv3/MQTTv3Handler.h"
#include "mqttv3/MQTTv3PingPublisher.h"

// The subscriber of a ping run over MQTT 3.1 / 3.1.1.
class MQTTv3PingSubscriber final : public PingSubscriberBase<MQTTv3Handler, MQTTv3PingPublisher> {
public:
    using PingSubscriberBase::PingSubscriberBase;
    ~MQTTv3PingSubscriber() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3PingSubscriber"); }
};
