/*
 * Overrides the version-dependent steps of MQTTHandler, from building the options to reading the
 * broker's reply.
 */
#pragma once

#include "mqtt/MQTTHandler.h"

// Connects with MQTT 5.0.
class MQTTv5Handler : public MQTTHandler {
    Q_OBJECT

public:
    using MQTTHandler::MQTTHandler;
    mqtt::connect_options getMqttConnectOptions() override;

protected:
    std::shared_ptr<mqtt::async_client> createClient(const std::string& url, const std::string& id) override;
    void beforeConnectWait(const mqtt::connect_options& options) override;
    void afterConnectWait(const mqtt::connect_options& options) override;
    std::optional<int> receiveMaximum(const mqtt::token& connectToken) const override;

    // Copy of the options last built by getMqttConnectOptions(); the two logging hooks read their
    // argument instead.
    mqtt::connect_options conOpt;
};
