#pragma once

#include "mqtt/hdrs/PublishPropertiesCheck.h"
#include "mqttcmn/RestoreTopicBase.h"
#include "mqttv5/MQTTv5Handler.h"
#include "mqttv5/MqttPropertiesPaho.h"

// Restores a backup file over MQTT 5, each row with the properties it was backed up with; a row whose
// properties cannot be read or sent is skipped.
class MQTTv5RestoreTopic final : public RestoreTopicBase<MQTTv5Handler> {
public:
    using RestoreTopicBase::RestoreTopicBase;
    ~MQTTv5RestoreTopic() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5RestoreTopic"); }
    mqtt::message_ptr outgoing(const BackupRow& row, QString& problem) const override {
        auto message = RestoreTopicBase::outgoing(row, problem);
        if (!message)
            return nullptr;
        if (!row.propertiesProblem.isEmpty()) {
            problem = labels->getString(QStringLiteral("restore.unreadableproperties"));
            return nullptr;
        }
        const auto& properties = row.message.getProperties();
        if (!properties)
            return message;
        if (const auto bad = PublishPropertiesCheck::firstBadProperty(*properties)) {
            problem = labels->format(QStringLiteral("restore.badproperty"), {MqttProperties::nameOf(*bad)});
            return nullptr;
        }
        message->set_properties(MqttPropertiesPaho::forPublish(*properties));
        return message;
    }
};
