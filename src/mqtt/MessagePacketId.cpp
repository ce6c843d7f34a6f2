// The client library exposes the underlying C message only to its own unit tests; the switch adds an
// inline accessor and changes nothing of the class layout. It must come before any library header.
#define UNIT_TESTS 1
#include <mqtt/message.h>
#undef UNIT_TESTS

#include "mqtt/MessagePacketId.h"

int MessagePacketId::of(const mqtt::message& message) {
    return message.c_struct().msgid;
}
