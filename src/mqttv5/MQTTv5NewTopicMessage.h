/*
 * Ties the shared single-message publisher to the MQTT 5 handler and logs a lost connection.
 */
#pragma once

#include "mqttcmn/NewTopicMessageBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Publishes single messages over MQTT 5.
class MQTTv5NewTopicMessage final : public NewTopicMessageBase<MQTTv5Handler> {
public:
    using NewTopicMessageBase::NewTopicMessageBase;
    ~MQTTv5NewTopicMessage() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5NewTopicMessage"); }
    void connectionLost(const QString& cause) override;
    // Leaves the message as it was passed in; the record is not consulted.
    void prepare(mqtt::message& message, const MyMqttMessage& record) override;
};
