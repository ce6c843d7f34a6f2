/*
 * Runs the shared profile test through MQTTv3Handler, whose connect options carry the profile's
 * MQTT version.
 */
#pragma once

#include "mqttcmn/TestBrkrBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Tests a broker profile over MQTT 3.1 / 3.1.1.
class MQTTv3TestBrkr final : public TestBrkrBase<MQTTv3Handler> {
public:
    using TestBrkrBase::TestBrkrBase;
    ~MQTTv3TestBrkr() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3TestBrkr"); }
};
