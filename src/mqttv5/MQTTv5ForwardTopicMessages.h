/*
 * Sets up the shared copy worker to send the given messages to one target topic.
 */
#pragma once

#include "mqtt/MQTTForwardTopicMessages.h"
#include "mqttcmn/CopyTopicMessagesBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Forwards messages to another topic over MQTT 5.
class MQTTv5ForwardTopicMessages final : public CopyTopicMessagesBase<MQTTv5Handler, MQTTForwardTopicMessages> {
public:
    // The profile must not be null. It is copied rather than moved because the same argument list
    // reads its name, and arguments have no fixed evaluation order. The target gets broker id 0,
    // QoS 1 and no retained flag.
    MQTTv5ForwardTopicMessages(ProfilePtr bpo, const QString& topic, Messages mqttMsgs, LanguageBundle::Ptr labels,
                               QObject* parent)
        : CopyTopicMessagesBase(bpo, OpenTopicAttributes(topic, bpo->brkrProfileName, 0, 1, false), std::move(mqttMsgs),
                                std::move(labels), parent, QStringLiteral("MQTTForwardTopicMessages"),
                                "dialog.forwardingmessages", "MQForwardMessages") {}
    ~MQTTv5ForwardTopicMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5ForwardTopicMessages"); }
};
