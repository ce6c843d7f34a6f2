#include "mqttv5/MQTTv5NewTopicMessage.h"

void MQTTv5NewTopicMessage::connectionLost(const QString& cause) {
    Logger::log(QStringLiteral("MQTTv5NewTopicMessage disconnected: ") + cause);
}

// The client library sets the duplicate flag itself, on a resend only.
void MQTTv5NewTopicMessage::prepare(mqtt::message&, const MyMqttMessage&) {}
