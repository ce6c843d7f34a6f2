/*
 * Ties the shared broker test to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/TestBrkrBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Tests a broker profile over MQTT 5.
class MQTTv5TestBrkr final : public TestBrkrBase<MQTTv5Handler> {
public:
    using TestBrkrBase::TestBrkrBase;
    // Runs while this class's overrides are still in force.
    ~MQTTv5TestBrkr() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5TestBrkr"); }
};
