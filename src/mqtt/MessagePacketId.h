#pragma once

#include <mqtt/message.h>

// The packet identifier a message arrived with (the C++ client keeps it but offers no getter).
class MessagePacketId {
public:
    static int of(const mqtt::message& message);
};
