/*
 * Completes the shared browse worker for MQTT 5: connection events are logged, and the properties
 * of a message are converted from the Paho form into the record.
 */
#include "mqttv5/MQTTv5BrowseTopicMessages.h"

#include "mqttv5/MqttPropertiesPaho.h"

MQTTv5BrowseTopicMessages::MQTTv5BrowseTopicMessages(ProfilePtr bpo, const OpenTopicAttributes& ota,
                                                     LanguageBundle::Ptr labels, TopicMessageView* myJP,
                                                     QObject* parent, ActionListener* actionParent)
    : BrowseTopicMessagesBase(std::move(bpo), ota, std::move(labels), myJP, parent, actionParent) {
    Logger::log(QStringLiteral("MQTTv5BrowseTopicMessages instantiated"));
}

MQTTv5BrowseTopicMessages::~MQTTv5BrowseTopicMessages() {
    finishBeforeDestruction();
}

void MQTTv5BrowseTopicMessages::connected(const std::string& cause) {
    Logger::log(QStringLiteral("MQTTv5BrowseTopicMessages connectComplete: ") + QString::fromStdString(cause));
}

void MQTTv5BrowseTopicMessages::connectionLost(const QString& cause) {
    Logger::log(QStringLiteral("MQTTv5BrowseTopicMessages disconnected: ") + cause);
}

// The record gets a property object in both cases: the common empty one for a message without
// properties, or else a fresh conversion.
void MQTTv5BrowseTopicMessages::copyProperties(const mqtt::message& message, MyMqttMessage& record) const {
    if (message.get_properties().empty()) {
        record.setProperties(MyMqttMessage::emptyProperties());
        return;
    }
    auto properties = std::make_shared<MqttProperties>(MqttPropertiesPaho::fromPaho(message.get_properties()));
    // The check spares building the text for each message when tracing is off. The trace must come
    // before the move below, which leaves the pointer null.
    if (Logger::isTracing())
        Logger::trace(QStringLiteral("properties=") + properties->toString());
    record.setProperties(std::move(properties));
}
