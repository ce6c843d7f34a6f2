#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <optional>

// Whether a property set may go out with a client's PUBLISH as it stands. A broker answers a property
// that does not belong there, one given twice, a payload format other than 0 or 1, a text that is no
// UTF-8, or a response topic that is empty or a filter by closing the connection, which would end a
// whole bulk run: such a message is held back instead. The topic alias and subscription identifiers
// belong to the connection a message arrived on; they are never sent and not looked at.
class PublishPropertiesCheck {
public:
    // The identifier of the first property that cannot be sent; none when every one can.
    static std::optional<quint8> firstBadProperty(const MqttProperties& properties);
};
