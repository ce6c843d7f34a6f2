/*
 * Supplies MQTTv3Handler to the shared finder template; construction and search behaviour come
 * from the base, and the destructor calls finishBeforeDestruction() first.
 */
#pragma once

#include "mqttcmn/FindRetainedMessagesBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The retained-message finder over MQTT 3.1 / 3.1.1.
class MQTTv3FindRetainedMessages final : public FindRetainedMessagesBase<MQTTv3Handler> {
public:
    using FindRetainedMessagesBase::FindRetainedMessagesBase;
    ~MQTTv3FindRetainedMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3FindRetainedMessages"); }
};
