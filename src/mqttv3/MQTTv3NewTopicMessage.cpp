/*
 * Reports a lost connection with a translated text and leaves prepare() empty, as MQTT 3.x has no
 * message properties.
 */
#include "mqttv3/MQTTv3NewTopicMessage.h"

void MQTTv3NewTopicMessage::connectionLost(const QString& cause) {
    Logger::log(QStringLiteral("MQTTv3NewTopicMessage connectionLost: ") + cause);
    reportError(labels->getString(QStringLiteral("popup.bulkconnectionlost")));
}

void MQTTv3NewTopicMessage::prepare(mqtt::message&, const MyMqttMessage&) {}
