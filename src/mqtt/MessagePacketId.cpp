#include "mqtt/MessagePacketId.h"

namespace {

using CStructField = MQTTAsync_message mqtt::message::*;

// The C++ message keeps the C message it was made from, packet identifier included, in a private
// member. An explicit instantiation may name a private member (access is not checked there), so this
// hands out a pointer to that member without changing how the library's class is defined.
CStructField cStructField();

template <CStructField Field> struct CStructAccess {
    friend CStructField cStructField() { return Field; }
};

template struct CStructAccess<&mqtt::message::msg_>;

} // namespace

int MessagePacketId::of(const mqtt::message& message) {
    return (message.*cStructField()).msgid;
}
