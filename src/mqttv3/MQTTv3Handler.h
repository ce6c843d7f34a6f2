#pragma once

#include "mqtt/MQTTHandler.h"

// Connects with MQTT 3.1 or 3.1.1: the profile's version 3 or 4 exactly, 0 lets the library choose.
class MQTTv3Handler : public MQTTHandler {
    Q_OBJECT

public:
    using MQTTHandler::MQTTHandler;
    mqtt::connect_options getMqttConnectOptions() override;

protected:
    std::shared_ptr<mqtt::async_client> createClient(const std::string& url, const std::string& id) override;
};
