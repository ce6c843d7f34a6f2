/*
 * Sets up the shared copy worker for duplicating, with the texts and names it needs, and switches
 * it to the messages' own topics.
 */
#pragma once

#include "mqtt/MQTTDuplicateTopicMessages.h"
#include "mqttcmn/CopyTopicMessagesBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Duplicates messages in their own topic over MQTT 5.
class MQTTv5DuplicateTopicMessages final : public CopyTopicMessagesBase<MQTTv5Handler, MQTTDuplicateTopicMessages> {
public:
    MQTTv5DuplicateTopicMessages(ProfilePtr bpo, OpenTopicAttributes ota, Messages mqttMsgs, LanguageBundle::Ptr labels,
                                 QObject* parent)
        : CopyTopicMessagesBase(std::move(bpo), std::move(ota), std::move(mqttMsgs), std::move(labels), parent,
                                QStringLiteral("MQTTDuplicateTopicMessages"), "dialog.duplicatingmessages",
                                "MQDuplicateMessages") {
        // Set in the body because an inherited member cannot appear in this class's initializer
        // list; it therefore still has the base's value while the base constructor runs.
        toOwnTopics_ = true;
    }
    ~MQTTv5DuplicateTopicMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5DuplicateTopicMessages"); }
};
