/*
 * Translates a property set to and from the MQTT 5 wire block. Encoding writes the properties into
 * a body and then puts the body's length in front; decoding reads that length first, confines a
 * Reader to the block and rebuilds the properties one by one. Both directions ask
 * MqttProperties::typeOf how a value is laid out, so they agree on the form. Encoding leaves out
 * what it cannot write, while decoding gives up at the first property it cannot read and returns
 * no partial set.
 */
#include "mqtt/hdrs/MqttPropertyCodec.h"

namespace {

using Type = MqttProperties::Type;

// Starts with the highest byte: 300 in two bytes gives 0x01 at shift 8, then 0x2C at shift 0. Bits
// above the requested width are dropped.
void appendBigEndian(QByteArray& out, quint32 value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

constexpr qsizetype MAX_FIELD_LENGTH = 0xFFFF;

// A text or binary field longer than its two-byte length prefix can say cannot be written.
bool fitsField(const MqttProperties::Property& p, Type type) {
    if (type == Type::Utf8String || type == Type::BinaryData)
        return p.value.size() <= MAX_FIELD_LENGTH;
    if (type == Type::Utf8StringPair)
        return p.value.size() <= MAX_FIELD_LENGTH && p.value2.size() <= MAX_FIELD_LENGTH;
    return true;
}

// The data must be at most 65535 bytes long, or the prefix would be cut; encode makes sure of it
// with fitsField.
void appendLengthPrefixed(QByteArray& out, const QByteArray& data) {
    appendBigEndian(out, quint32(data.size()), 2);
    out.append(data);
}

// Reads big-endian integers and length-prefixed fields; each read fails once the data ends.
class Reader {
public:
    // Keeps a reference to the data, which must outlive the reader. The end is that of the
    // property block, so a read cannot run on into bytes that follow it.
    Reader(const QByteArray& data, int position, int end) : data_(data), pos_(position), end_(end) {}
    int position() const { return pos_; }
    bool atEnd() const { return pos_ >= end_; }

    std::optional<quint32> integer(int bytes) {
        if (end_ - pos_ < bytes)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(data_[pos_++]);
        return value;
    }
    // When the length can be read but the bytes are missing, the position already stands past the
    // length. The reader is then no longer usable, and decode stops at that point.
    std::optional<QByteArray> field() {
        const std::optional<quint32> length = integer(2);
        if (!length || end_ - pos_ < int(*length))
            return std::nullopt;
        QByteArray out = data_.mid(pos_, int(*length));
        pos_ += int(*length);
        return out;
    }
    std::optional<quint32> variable() {
        // The view is cut at the block's end, so a continuation bit in the last byte counts as cut
        // short instead of pulling in the byte behind the block.
        const auto read = MqttPropertyCodec::readVariableByteInteger(QByteArrayView(data_).first(end_), pos_);
        if (!read)
            return std::nullopt;
        pos_ += read->second;
        return read->first;
    }

private:
    const QByteArray& data_;
    int pos_;
    int end_;
};

// The template argument fixes the type of the empty result, so a failing branch can report and
// return in one statement. The caller may pass no error string.
template <typename T> std::optional<T> fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

// Writes seven bits per byte, lowest first, with the top bit saying that more follow: 321 gives 65
// with the top bit set (0xC1), then 2. The loop runs at least once, so 0 still takes one byte.
void MqttPropertyCodec::appendVariableByteInteger(QByteArray& out, quint32 value) {
    do {
        quint8 byte = value % 128;
        value /= 128;
        if (value > 0)
            byte |= 0x80;
        out.append(char(byte));
    } while (value > 0);
}

// Reverses the writer: 0xC1 0x02 gives 65 + 2 * 128 = 321 and a count of 2. Four bytes of seven
// bits reach at most 268435455, so the sum cannot overflow. The offset must not be negative.
std::optional<QPair<quint32, int>> MqttPropertyCodec::readVariableByteInteger(QByteArrayView data, int offset) {
    quint32 value = 0;
    quint32 multiplier = 1;
    for (int i = 0; i < 4; ++i) {
        if (offset + i >= data.size())
            return std::nullopt;
        const quint8 byte = quint8(data[offset + i]);
        value += (byte & 0x7F) * multiplier;
        if ((byte & 0x80) == 0)
            return QPair<quint32, int>(value, i + 1);
        multiplier *= 128;
    }
    return std::nullopt; // a fifth byte is not allowed
}

// The body is built first because the length in front takes one to four bytes depending on the
// body's size. An empty set becomes a single zero byte.
QByteArray MqttPropertyCodec::encode(const MqttProperties& properties) {
    QByteArray body;
    for (const MqttProperties::Property& p : properties.entries()) {
        const std::optional<Type> type = MqttProperties::typeOf(p.id);
        if (!type)
            continue; // nothing of an unknown kind can be written in a readable form
        if (!fitsField(p, *type))
            continue; // a cut length prefix would make the rest of the block unreadable
        body.append(char(p.id));
        switch (*type) {
        case Type::Byte:
            appendBigEndian(body, p.number, 1);
            break;
        case Type::TwoByteInteger:
            appendBigEndian(body, p.number, 2);
            break;
        case Type::FourByteInteger:
            appendBigEndian(body, p.number, 4);
            break;
        case Type::VariableByteInteger:
            // A larger number would need a fifth byte, which the reading side rejects, so it is
            // capped.
            appendVariableByteInteger(body, qMin(p.number, MAX_VARIABLE_BYTE_INTEGER));
            break;
        case Type::Utf8String:
        case Type::BinaryData:
            appendLengthPrefixed(body, p.value);
            break;
        case Type::Utf8StringPair:
            appendLengthPrefixed(body, p.value);
            appendLengthPrefixed(body, p.value2);
            break;
        }
    }
    QByteArray out;
    appendVariableByteInteger(out, quint32(body.size()));
    out.append(body);
    return out;
}

std::optional<MqttPropertyCodec::Decoded> MqttPropertyCodec::decode(const QByteArray& data, int offset,
                                                                    QString* error) {
    const auto length = readVariableByteInteger(data, offset);
    if (!length)
        return fail<Decoded>(error, QStringLiteral("property length is malformed or cut short"));
    const int start = offset + length->second;
    // Compared in 64 bits before the length is narrowed to int. With the block starting at 1, a
    // length of 5 and 4 bytes of data, 6 > 4 fails; data left over behind the block is allowed.
    if (quint64(start) + length->first > quint64(data.size()))
        return fail<Decoded>(error, QStringLiteral("property block is longer than the data"));
    const int end = start + int(length->first);
    Reader reader(data, start, end);
    Decoded decoded;
    while (!reader.atEnd()) {
        // The loop condition guarantees that this byte exists; the one-byte read after it merely
        // steps past the identifier.
        const quint8 id = quint8(data[reader.position()]);
        reader.integer(1);
        const std::optional<Type> type = MqttProperties::typeOf(id);
        // Without a type the length of the value is unknown, so the next property could not be
        // found either.
        if (!type)
            return fail<Decoded>(error, QStringLiteral("unknown property identifier %1").arg(id));
        MqttProperties::Property property;
        property.id = id;
        bool ok = true;
        switch (*type) {
        case Type::Byte:
        case Type::TwoByteInteger:
        case Type::FourByteInteger: {
            const int bytes = *type == Type::Byte ? 1 : *type == Type::TwoByteInteger ? 2 : 4;
            const auto value = reader.integer(bytes);
            ok = value.has_value();
            property.number = value.value_or(0);
            break;
        }
        case Type::VariableByteInteger: {
            const auto value = reader.variable();
            ok = value.has_value();
            property.number = value.value_or(0);
            break;
        }
        case Type::Utf8String:
        case Type::BinaryData: {
            auto value = reader.field();
            ok = value.has_value();
            property.value = value.value_or(QByteArray());
            break;
        }
        case Type::Utf8StringPair: {
            auto name = reader.field();
            // The value is read only after the name succeeded, so testing the value alone covers
            // both.
            auto value = name ? reader.field() : std::nullopt;
            ok = value.has_value();
            property.value = name.value_or(QByteArray());
            property.value2 = value.value_or(QByteArray());
            break;
        }
        }
        if (!ok)
            return fail<Decoded>(error, QStringLiteral("property %1 is cut short").arg(MqttProperties::nameOf(id)));
        decoded.properties.add(property);
    }
    // Counted from the caller's offset: a block at offset 10 with one length byte and 5 bytes of
    // properties ends at 16 and used 6.
    decoded.bytesUsed = end - offset;
    return decoded;
}
