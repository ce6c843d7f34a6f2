#pragma once

#include "mqttcmn/PingPublisherBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The publisher of one ping test over MQTT 3.1 / 3.1.1.
class MQTTv3PingPublisher final : public PingPublisherBase<MQTTv3Handler> {
public:
    using PingPublisherBase::PingPublisherBase;
    ~MQTTv3PingPublisher() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3PingPublisher"); }
};
