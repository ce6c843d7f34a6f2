#pragma once

#include "mqttcmn/RestoreTopicBase.h"
#include "mqttv5/MQTTv5Handler.h"
#include "mqttv5/MqttPropertiesPaho.h"

// Restores a backup file over MQTT 5, each row with the properties it was backed up with.
class MQTTv5RestoreTopic final : public RestoreTopicBase<MQTTv5Handler> {
public:
    using RestoreTopicBase::RestoreTopicBase;
    ~MQTTv5RestoreTopic() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5RestoreTopic"); }
    mqtt::message_ptr outgoing(const MyMqttMessage& record) const override {
        auto message = RestoreTopicBase::outgoing(record);
        if (record.getProperties())
            message->set_properties(MqttPropertiesPaho::forPublish(*record.getProperties()));
        return message;
    }
};
