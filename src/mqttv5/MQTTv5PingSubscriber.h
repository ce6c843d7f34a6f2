/*
 * Ties the shared ping subscriber to the MQTT 5 handler and the matching publisher type, so both
 * ends use the same protocol.
 */
#pragma once

#include "mqttcmn/PingSubscriberBase.h"
#include "mqttv5/MQTTv5Handler.h"
#include "mqttv5/MQTTv5PingPublisher.h"

// The subscriber of a ping run over MQTT 5.
class MQTTv5PingSubscriber final : public PingSubscriberBase<MQTTv5Handler, MQTTv5PingPublisher> {
public:
    using PingSubscriberBase::PingSubscriberBase;
    // Runs before the base destructor.
    ~MQTTv5PingSubscriber() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5PingSubscriber"); }
};
