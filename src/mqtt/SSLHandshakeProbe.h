#pragma once

#include "mqtt/SSLSocketFactory.h"
#include "utils/lang/LanguageBundle.h"

#include <QString>

// Repeats a failed TLS handshake with the same material to say why it failed (the client library
// reports only that it did): "Hostname mismatch", "unable to get local issuer certificate", a client
// certificate the server requires or refuses ...
class SSLHandshakeProbe {
public:
    // The reason, or the empty text when the handshake succeeds or the server cannot be reached.
    static QString explain(const QString& host, int port, const SSLSocketFactory& factory, int timeoutSeconds,
                           const LanguageBundle& labels);
};
