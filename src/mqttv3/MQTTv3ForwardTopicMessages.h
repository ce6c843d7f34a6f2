/*
 * Configures the shared copy template for forwarding, with the target topic wrapped in an
 * OpenTopicAttributes built from the profile.
 */
#pragma once

#include "mqtt/MQTTForwardTopicMessages.h"
#include "mqttcmn/CopyTopicMessagesBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Forwards messages to another topic over MQTT 3.1 / 3.1.1.
class MQTTv3ForwardTopicMessages final : public CopyTopicMessagesBase<MQTTv3Handler, MQTTForwardTopicMessages> {
public:
    // bpo is copied, not moved: another argument of the same call reads bpo->brkrProfileName, and
    // the order in which arguments are evaluated is not fixed.
    MQTTv3ForwardTopicMessages(ProfilePtr bpo, const QString& topic, Messages mqttMsgs, LanguageBundle::Ptr labels,
                               QObject* parent)
        : CopyTopicMessagesBase(bpo, OpenTopicAttributes(topic, bpo->brkrProfileName, 0, 1, false), std::move(mqttMsgs),
                                std::move(labels), parent, QStringLiteral("MQTTForwardTopicMessages"),
                                "dialog.forwardingmessages", "MQForwardMessages") {}
    ~MQTTv3ForwardTopicMessages() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3ForwardTopicMessages"); }
};
