/*
 * Chooses MQTTv3Handler for the shared visualizer template; the class itself holds no data and
 * adds no processing of messages.
 */
#pragma once

#include "mqttcmn/VisualizeMessageDataBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The data visualizer over MQTT 3.1 / 3.1.1.
class MQTTv3VisualizeMessageData final : public VisualizeMessageDataBase<MQTTv3Handler> {
public:
    using VisualizeMessageDataBase::VisualizeMessageDataBase;
    ~MQTTv3VisualizeMessageData() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3VisualizeMessageData"); }
};
