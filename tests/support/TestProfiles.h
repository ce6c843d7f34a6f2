#pragma once

#include "objects/BrokerProfileObject.h"

#include <memory>

namespace tolvex::test {

// A profile for the local test broker: anonymous, clean session, short timeout, no number appended.
inline std::shared_ptr<BrokerProfileObject> testProfile(quint16 port, int mqttVersion, const QString& clientId) {
    auto p = std::make_shared<BrokerProfileObject>();
    p->brkrProfileName = QStringLiteral("Test ") + clientId;
    p->hostName = QStringLiteral("127.0.0.1");
    p->portNumber = port;
    p->mqttVersion = mqttVersion;
    p->clientId = clientId;
    p->appendNumToClientId = false;
    p->timeout = 5;
    p->keepAliveInterval = 60;
    p->timeZone = QStringLiteral("UTC");
    return p;
}

} // namespace tolvex::test
