#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QString>

// The text of a failed connect for the user: which broker (host:port) and why, in words. The client
// library's code and text ("MQTT error [-1]: TCP/TLS connect failure") are for the log only.
class ConnectFailure {
public:
    // "broker.example:8883", "[::1]:1883".
    static QString brokerName(const QString& host, int port);
    // code: the client library's return code: negative below MQTT, 1 to 5 a refusal of MQTT 3
    // (CONNACK return code), 128 and more an MQTT 5 reason code. tlsReason: why a repeated handshake
    // failed, empty when it was not tried or found nothing. A failure below MQTT is looked into with a
    // plain TCP connect within timeoutSeconds (worker threads only).
    static QString describe(const QString& host, int port, int code, const QString& tlsReason, int timeoutSeconds,
                            const LanguageBundle& labels);

private:
    static QString networkReason(const QString& host, int port, int timeoutSeconds, const LanguageBundle& labels);
    static QString refusalReason(int code, const LanguageBundle& labels);
};
