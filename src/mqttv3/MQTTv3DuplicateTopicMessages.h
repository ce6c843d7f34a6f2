/*
 * Configures the shared copy template for duplicating: the constructor hands it the dialog and
 * message keys and then sets the flag that sends copies to their own topics.
 */
#pragma once

#include "mqtt/MQTTDuplicateTopicMessages.h"
#include "mqttcmn/CopyTopicMessagesBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Duplicates messages in their own topic over MQTT 3.1 / 3.1.1.
class MQTTv3DuplicateTopicMessages final : public CopyTopicMessagesBase<MQTTv3Handler, MQTTDuplicateTopicMessages> {
public:
    MQTTv3DuplicateTopicMessages(ProfilePtr bpo, OpenTopicAttributes ota, Messages mqttMsgs, LanguageBundle::Ptr labels,
                                 QObject* parent)
        : CopyTopicMessagesBase(std::move(bpo), std::move(ota), std::move(mqttMsgs), std::move(labels), parent,
                                QStringLiteral("MQTTDuplicateTopicMessages"), "dialog.duplicatingmessages",
                                "MQDuplicateMessages") {
        // An inherited member cannot stand in the initializer list, so it is set once the base has
        // been constructed.
        toOwnTopics_ = true;
    }
    ~MQTTv3DuplicateTopicMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3DuplicateTopicMessages"); }
};
