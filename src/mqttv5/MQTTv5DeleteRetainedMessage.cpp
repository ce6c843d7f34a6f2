/*
 * Logs the cause when the deleter's connection is lost, nothing more.
 */
#include "mqttv5/MQTTv5DeleteRetainedMessage.h"

void MQTTv5DeleteRetainedMessage::connection_lost(const std::string& cause) {
    Logger::log(QStringLiteral("MQTTv5DeleteRetainedMessage disconnected: ") + QString::fromStdString(cause));
}
