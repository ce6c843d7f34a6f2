/*
 * Joins the shared deletion template to MQTTv3Handler and adds its own handling of a lost
 * connection.
 */
#pragma once

#include "mqttcmn/DeleteRetainedMessageBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Deletes retained messages over MQTT 3.1 / 3.1.1.
class MQTTv3DeleteRetainedMessage final : public DeleteRetainedMessageBase<MQTTv3Handler> {
public:
    using DeleteRetainedMessageBase::DeleteRetainedMessageBase;
    // Must stay in the most derived destructor, while this class's overrides still apply.
    ~MQTTv3DeleteRetainedMessage() override { finishBeforeDestruction(); }

    void connection_lost(const std::string& cause) override;

protected:
    QString className() const override { return QStringLiteral("MQTTv3DeleteRetainedMessage"); }
};
