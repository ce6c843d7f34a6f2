#include "mqttv3/MQTTv3Handler.h"

mqtt::connect_options MQTTv3Handler::getMqttConnectOptions() {
    mqtt::connect_options options;
    options.set_clean_session(bpo->cleanSession);
    options.set_mqtt_version(bpo->mqttVersion);
    applyCommonOptions(options);
    return options;
}

std::shared_ptr<mqtt::async_client> MQTTv3Handler::createClient(const std::string& url, const std::string& id) {
    // No persistence object: the client keeps its in-flight state in memory.
    return std::make_shared<mqtt::async_client>(url, id, nullptr);
}
