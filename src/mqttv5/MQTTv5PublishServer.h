#pragma once

#include "mqttcmn/PublishServerBase.h"
#include "mqttv5/MQTTv5Handler.h"

// One thread of the publish server over MQTT 5; deliveries under way follow the broker's Receive Maximum.
class MQTTv5PublishServer final : public PublishServerBase<MQTTv5Handler> {
public:
    using PublishServerBase::PublishServerBase;
    ~MQTTv5PublishServer() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5PublishServer"); }
};
