#pragma once

#include "mqttcmn/BrowseTopicMessagesBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The subscription worker of a topic tab over MQTT 5; records carry the messages' properties.
class MQTTv5BrowseTopicMessages final : public BrowseTopicMessagesBase<MQTTv5Handler> {
public:
    MQTTv5BrowseTopicMessages(ProfilePtr bpo, const OpenTopicAttributes& ota, LanguageBundle::Ptr labels,
                              TopicMessageView* myJP, QObject* parent, ActionListener* actionParent);
    ~MQTTv5BrowseTopicMessages() override;

    void connected(const std::string& cause) override;

protected:
    QString className() const override { return QStringLiteral("MQTTv5BrowseTopicMessages"); }
    // Only logged: the 300 ms check notices the loss.
    void connectionLost(const QString& cause) override;
    void copyProperties(const mqtt::message& message, MyMqttMessage& record) const override;
};
