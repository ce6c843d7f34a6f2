#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <mqtt/properties.h>

// MQTT 5 property sets between the program's record and the client library's form.
class MqttPropertiesPaho {
public:
    // Every property the library holds, in its order.
    static MqttProperties fromPaho(const mqtt::properties& props);
    // The properties a client may send with a PUBLISH: the topic alias and subscription identifiers
    // belong to the connection they arrived on and are left out.
    static mqtt::properties forPublish(const MqttProperties& properties);
};
