#pragma once

#include "mqttcmn/PublishServerBase.h"
#include "mqttv3/MQTTv3Handler.h"

// One thread of the publish server over MQTT 3.1 / 3.1.1.
class MQTTv3PublishServer final : public PublishServerBase<MQTTv3Handler> {
public:
    using PublishServerBase::PublishServerBase;
    ~MQTTv3PublishServer() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3PublishServer"); }
};
