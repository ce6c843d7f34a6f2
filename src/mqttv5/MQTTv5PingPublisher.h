#pragma once

#include "mqttcmn/PingPublisherBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The publisher of one ping test over MQTT 5.
class MQTTv5PingPublisher final : public PingPublisherBase<MQTTv5Handler> {
public:
    using PingPublisherBase::PingPublisherBase;
    ~MQTTv5PingPublisher() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5PingPublisher"); }
};
