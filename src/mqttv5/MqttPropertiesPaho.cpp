/*
 * Converts property sets in both directions by asking MqttProperties for the type of an id and
 * then copying the field that type uses. Entries keep their order, and ids without a known type
 * are dropped either way.
 */
#include "mqttv5/MqttPropertiesPaho.h"

#include <string>

namespace {

// Copies the bytes, so the result does not depend on the library's buffer. The length is passed
// because the data need not end in a zero byte.
QByteArray bytesOf(const MQTTLenString& s) {
    return s.data ? QByteArray(s.data, s.len) : QByteArray();
}

// The explicit size keeps zero bytes inside binary data.
std::string stringOf(const QByteArray& bytes) {
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

MqttProperties MqttPropertiesPaho::fromPaho(const mqtt::properties& props) {
    MqttProperties out;
    const MQTTProperties& c = props.c_struct();
    for (int i = 0; i < c.count; ++i) {
        const MQTTProperty& p = c.array[i];
        const auto id = quint8(p.identifier);
        const auto type = MqttProperties::typeOf(id);
        if (!type)
            continue;
        MqttProperties::Property property;
        property.id = id;
        switch (*type) {
        case MqttProperties::Type::Byte:
            property.number = p.value.byte;
            break;
        case MqttProperties::Type::TwoByteInteger:
            property.number = p.value.integer2;
            break;
        case MqttProperties::Type::FourByteInteger:
        case MqttProperties::Type::VariableByteInteger:
            // The library stores variable byte integers in the same 32-bit field as four byte
            // ones.
            property.number = p.value.integer4;
            break;
        case MqttProperties::Type::Utf8String:
        case MqttProperties::Type::BinaryData:
            property.value = bytesOf(p.value.data);
            break;
        case MqttProperties::Type::Utf8StringPair:
            // For a pair, data holds the name and value holds the text that goes with it.
            property.value = bytesOf(p.value.data);
            property.value2 = bytesOf(p.value.value);
            break;
        }
        out.add(property);
    }
    return out;
}

mqtt::properties MqttPropertiesPaho::forPublish(const MqttProperties& properties) {
    mqtt::properties out;
    for (const MqttProperties::Property& p : properties.entries()) {
        if (p.id == MqttProperties::TopicAlias || p.id == MqttProperties::SubscriptionIdentifier)
            continue;
        const auto type = MqttProperties::typeOf(p.id);
        if (!type)
            continue;
        const auto code = mqtt::property::code(p.id);
        switch (*type) {
        case MqttProperties::Type::Byte:
        case MqttProperties::Type::TwoByteInteger:
        case MqttProperties::Type::FourByteInteger:
        case MqttProperties::Type::VariableByteInteger:
            // The constructor takes a signed number; 4294967295 passes as -1, which has the same
            // 32 bits.
            out.add(mqtt::property(code, int32_t(p.number)));
            break;
        case MqttProperties::Type::Utf8String:
        case MqttProperties::Type::BinaryData:
            out.add(mqtt::property(code, stringOf(p.value)));
            break;
        case MqttProperties::Type::Utf8StringPair:
            out.add(mqtt::property(code, stringOf(p.value), stringOf(p.value2)));
            break;
        }
    }
    return out;
}
