/*
 * Rebuilds the asynchronous connect options as the C structures of the synchronous form. Texts are
 * copied into members first and the structures then point into those members, so the pointers stay
 * valid as long as the object. The will and TLS structures are linked in only when there is a will
 * topic or the caller asks for TLS.
 */
#include "mqtt/SyncConnectOptions.h"

SyncConnectOptions::SyncConnectOptions(const mqtt::connect_options& from, int maxInflight, bool tls)
    : userName(from.get_user_name()), password(from.get_password_str()), connectProps(from.get_properties()) {
    // The MQTT 5 initializer replaces the whole structure, so it must come before the other fields
    // are set.
    if (from.get_mqtt_version() == MQTTVERSION_5) {
        const MQTTClient_connectOptions v5 = MQTTClient_connectOptions_initializer5;
        opts = v5;
        opts.cleanstart = from.is_clean_start() ? 1 : 0;
    } else {
        opts.MQTTVersion = from.get_mqtt_version();
        opts.cleansession = from.is_clean_session() ? 1 : 0;
    }
    opts.keepAliveInterval = int(from.get_keep_alive_interval().count());
    opts.connectTimeout = int(from.get_connect_timeout().count());
    opts.maxInflightMessages = maxInflight;
    opts.username = orNull(userName);
    // Passed as pointer and length, so the password may contain zero bytes.
    if (!password.empty()) {
        opts.binarypwd.data = password.data();
        opts.binarypwd.len = int(password.size());
    }
    takeWill(from.get_will_options());
    if (tls)
        takeSsl(from.get_ssl_options());
}

void SyncConnectOptions::takeWill(const mqtt::will_options& from) {
    willTopic = from.get_topic();
    // With no topic opts.will stays null and the connect carries no last will.
    if (willTopic.empty())
        return;
    willPayload = from.get_payload_str();
    willProps = from.get_properties();
    will.topicName = willTopic.c_str();
    will.payload.data = willPayload.data();
    will.payload.len = int(willPayload.size());
    will.qos = from.get_qos();
    will.retained = from.is_retained() ? 1 : 0;
    opts.will = &will;
}

// The same fields as the asynchronous form reads: the material files, the checks and the version.
void SyncConnectOptions::takeSsl(const mqtt::ssl_options& from) {
    trustStore = from.get_trust_store();
    keyStore = from.get_key_store();
    privateKey = from.get_private_key();
    privateKeyPassword = from.get_private_key_password();
    cipherSuites = from.get_enabled_cipher_suites();
    caPath = from.ca_path();
    // An empty text becomes a null pointer, which the library takes as not set.
    ssl.trustStore = orNull(trustStore);
    ssl.keyStore = orNull(keyStore);
    ssl.privateKey = orNull(privateKey);
    ssl.privateKeyPassword = orNull(privateKeyPassword);
    ssl.enabledCipherSuites = orNull(cipherSuites);
    ssl.CApath = orNull(caPath);
    ssl.enableServerCertAuth = from.get_enable_server_cert_auth() ? 1 : 0;
    ssl.verify = from.get_verify() ? 1 : 0;
    ssl.sslVersion = from.get_ssl_version();
    opts.ssl = &ssl;
}
