/*
 * Fits the shared publishing template to MQTT 3 with its own connection-loss report and a
 * prepare() step that leaves the message unchanged.
 */
#pragma once

#include "mqttcmn/NewTopicMessageBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Publishes single messages over MQTT 3.1 / 3.1.1.
class MQTTv3NewTopicMessage final : public NewTopicMessageBase<MQTTv3Handler> {
public:
    using NewTopicMessageBase::NewTopicMessageBase;
    // Comes first, while the overrides below still apply.
    ~MQTTv3NewTopicMessage() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3NewTopicMessage"); }
    void connectionLost(const QString& cause) override;
    void prepare(mqtt::message& message, const MyMqttMessage& record) override;
};
