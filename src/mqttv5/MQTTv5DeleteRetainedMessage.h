/*
 * Ties the shared retained-message deletion to the MQTT 5 handler, adding a class name and a log
 * line.
 */
#pragma once

#include "mqttcmn/DeleteRetainedMessageBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Deletes retained messages over MQTT 5.
class MQTTv5DeleteRetainedMessage final : public DeleteRetainedMessageBase<MQTTv5Handler> {
public:
    using DeleteRetainedMessageBase::DeleteRetainedMessageBase;
    // Runs while className() still resolves to this class.
    ~MQTTv5DeleteRetainedMessage() override { finishBeforeDestruction(); }

    void connection_lost(const std::string& cause) override;

protected:
    QString className() const override { return QStringLiteral("MQTTv5DeleteRetainedMessage"); }
};
