#pragma once

#include <QString>

#include <stdexcept>

// A failure of an MQTT operation that the client library does not describe itself (a wait that ran
// out of time, a TLS handshake refused for a reason found afterwards).
class MqttWorkerError : public std::runtime_error {
public:
    explicit MqttWorkerError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
