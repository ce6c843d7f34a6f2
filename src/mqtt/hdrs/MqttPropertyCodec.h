#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The MQTT 5 property block in its wire form: the property length as a variable byte integer, then
// each property as its identifier and value, exactly as in a PUBLISH packet's variable header.
class MqttPropertyCodec {
public:
    struct Decoded {
        MqttProperties properties;
        int bytesUsed = 0; // length prefix included
    };

    static QByteArray encode(const MqttProperties& properties);
    // Reads one block starting at offset; none (with the reason in error) when it is not well formed.
    static std::optional<Decoded> decode(const QByteArray& data, int offset = 0, QString* error = nullptr);

    static void appendVariableByteInteger(QByteArray& out, quint32 value);
    // The value and the number of bytes it took; none when malformed or cut short.
    static std::optional<QPair<quint32, int>> readVariableByteInteger(QByteArrayView data, int offset);

    static constexpr quint32 MAX_VARIABLE_BYTE_INTEGER = 268435455;
};
