/*
 * Ties the shared data visualizer to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/VisualizeMessageDataBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The data visualizer over MQTT 5.
class MQTTv5VisualizeMessageData final : public VisualizeMessageDataBase<MQTTv5Handler> {
public:
    using VisualizeMessageDataBase::VisualizeMessageDataBase;
    // Comes before the base destructor, from which className() would no longer reach this class.
    ~MQTTv5VisualizeMessageData() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5VisualizeMessageData"); }
};
