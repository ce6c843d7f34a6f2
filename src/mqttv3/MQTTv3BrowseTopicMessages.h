/*
 * Fits the shared browse template to MQTT 3 by supplying its handler, its reaction to a lost
 * connection and an empty property copy.
 */
#pragma once

#include "mqttcmn/BrowseTopicMessagesBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The subscription worker of a topic tab over MQTT 3.1 / 3.1.1.
class MQTTv3BrowseTopicMessages final : public BrowseTopicMessagesBase<MQTTv3Handler> {
public:
    MQTTv3BrowseTopicMessages(ProfilePtr bpo, const OpenTopicAttributes& ota, LanguageBundle::Ptr labels,
                              TopicMessageView* myJP, QObject* parent, ActionListener* actionParent);
    ~MQTTv3BrowseTopicMessages() override;

protected:
    QString className() const override { return QStringLiteral("MQTTv3BrowseTopicMessages"); }
    void connectionLost(const QString& cause) override;
    // MQTT 3.x messages carry no properties, so the record is left as it is.
    void copyProperties(const mqtt::message&, MyMqttMessage&) const override {}
};
