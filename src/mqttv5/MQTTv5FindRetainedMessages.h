/*
 * Ties the shared retained-message finder to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/FindRetainedMessagesBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The retained-message finder over MQTT 5.
class MQTTv5FindRetainedMessages final : public FindRetainedMessagesBase<MQTTv5Handler> {
public:
    using FindRetainedMessagesBase::FindRetainedMessagesBase;
    // The call belongs here: a base destructor could no longer reach className() of this class.
    ~MQTTv5FindRetainedMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5FindRetainedMessages"); }
};
