/*
 * Supplies the MQTT 5 parts of connecting: the options, a matching client, log lines around the
 * wait, and the broker's Receive Maximum.
 */
#include "mqttv5/MQTTv5Handler.h"

#include "utils/handlers/Logger.h"

mqtt::connect_options MQTTv5Handler::getMqttConnectOptions() {
    mqtt::connect_options options;
    options.set_mqtt_version(MQTTVERSION_5);
    // MQTT 5 replaces the clean session flag with clean start, so the profile's setting goes
    // there.
    options.set_clean_start(bpo->cleanSession);
    applyCommonOptions(options);
    conOpt = options;
    return options;
}

std::shared_ptr<mqtt::async_client> MQTTv5Handler::createClient(const std::string& url, const std::string& id) {
    // The client must be created for version 5 too; the library refuses a version 5 connect on an
    // older one.
    return std::make_shared<mqtt::async_client>(url, id, mqtt::create_options(MQTTVERSION_5), nullptr);
}

void MQTTv5Handler::beforeConnectWait(const mqtt::connect_options& options) {
    Logger::log(QStringLiteral("1. conOpt.getMqttVersion()=") + QString::number(options.get_mqtt_version()));
}

void MQTTv5Handler::afterConnectWait(const mqtt::connect_options& options) {
    Logger::log(QStringLiteral("2. conOpt.getMqttVersion()=") + QString::number(options.get_mqtt_version()));
}

std::optional<int> MQTTv5Handler::receiveMaximum(const mqtt::token& connectToken) const {
    const mqtt::connect_response response = connectToken.get_connect_response();
    const mqtt::properties& props = response.get_properties();
    // 0 means the broker announced no limit; the standard forbids sending 0, so the two cannot be
    // confused.
    if (!props.contains(mqtt::property::RECEIVE_MAXIMUM))
        return 0;
    return mqtt::get<int>(props, mqtt::property::RECEIVE_MAXIMUM);
}
