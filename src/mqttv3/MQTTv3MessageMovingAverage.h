/*
 * Puts the shared moving average template on MQTTv3Handler, leaving the calculation to the base.
 */
#pragma once

#include "mqttcmn/MessageMovingAverageBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The moving average worker over MQTT 3.1 / 3.1.1.
class MQTTv3MessageMovingAverage final : public MessageMovingAverageBase<MQTTv3Handler> {
public:
    using MessageMovingAverageBase::MessageMovingAverageBase;
    // Has to run before this class's part of the object is gone.
    ~MQTTv3MessageMovingAverage() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3MessageMovingAverage"); }
};
