#pragma once

#include <MQTTClient.h>
#include <mqtt/connect_options.h>

#include <string>

// The connect options of the client library's synchronous form, taken from the options a worker
// built for the asynchronous form: both forms connect with the same version, session, timeouts,
// user, password, last will and TLS material. Holds the texts the C structures point to, so it is
// neither copied nor moved.
class SyncConnectOptions {
public:
    // tls: the broker address is an ssl:// one, so the TLS options are taken too.
    SyncConnectOptions(const mqtt::connect_options& from, int maxInflight, bool tls);
    SyncConnectOptions(const SyncConnectOptions&) = delete;
    SyncConnectOptions& operator=(const SyncConnectOptions&) = delete;

    bool isMqtt5() const { return opts.MQTTVersion == MQTTVERSION_5; }
    MQTTClient_connectOptions* options() { return &opts; }
    MQTTProperties* connectProperties() { return const_cast<MQTTProperties*>(&connectProps.c_struct()); }
    MQTTProperties* willProperties() { return const_cast<MQTTProperties*>(&willProps.c_struct()); }

private:
    void takeWill(const mqtt::will_options& will);
    void takeSsl(const mqtt::ssl_options& ssl);
    static const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

    std::string userName, password, willTopic, willPayload;
    std::string trustStore, keyStore, privateKey, privateKeyPassword, cipherSuites, caPath;
    mqtt::properties connectProps, willProps;
    MQTTClient_connectOptions opts = MQTTClient_connectOptions_initializer;
    MQTTClient_willOptions will = MQTTClient_willOptions_initializer;
    MQTTClient_SSLOptions ssl = MQTTClient_SSLOptions_initializer;
};
