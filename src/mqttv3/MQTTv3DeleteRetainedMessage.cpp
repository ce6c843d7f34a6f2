/*
 * Logs a lost connection and reports its cause as an error, with the display time taken from
 * MqttTimings.
 */
#include "mqttv3/MQTTv3DeleteRetainedMessage.h"

void MQTTv3DeleteRetainedMessage::connection_lost(const std::string& cause) {
    const QString text = QString::fromStdString(cause);
    Logger::log(QStringLiteral("MQTTv3DeleteRetainedMessage connectionLost: ") + text);
    reportError(text, QString(), MqttTimings::DELETION_BOX_SECONDS);
}
