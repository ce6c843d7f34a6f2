/*
 * Ties the shared moving average worker to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/MessageMovingAverageBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The moving average worker over MQTT 5.
class MQTTv5MessageMovingAverage final : public MessageMovingAverageBase<MQTTv5Handler> {
public:
    using MessageMovingAverageBase::MessageMovingAverageBase;
    // As the class is final, this body is the first destructor code to run.
    ~MQTTv5MessageMovingAverage() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5MessageMovingAverage"); }
};
