/*
 * Holds the lookup table that gives each known property identifier its wire type and name, and the
 * readers that pull values out of a property set. Readers for a single value go through find,
 * which scans the entries in arrival order and stops at the first match; the list readers and
 * toString walk the whole set. The number, string and binary readers do not check the wire type,
 * so the caller has to pick the one that fits the identifier. An identifier missing from the table
 * has no type and is named by its hex value.
 */
#include "mqtt/hdrs/MqttProperties.h"

namespace {

struct Description {
    quint8 id;
    MqttProperties::Type type;
    const char* name;
};

using T = MqttProperties::Type;

// The property codec takes its types from here through typeOf, so this table decides how many
// bytes are read or written for a property. A wrong type would shift the reading of everything
// after it in the block, and an identifier without a row is skipped when encoding and ends
// decoding with an error.
constexpr Description descriptions[] = {
    {MqttProperties::PayloadFormatIndicator, T::Byte, "PayloadFormatIndicator"},
    {MqttProperties::MessageExpiryInterval, T::FourByteInteger, "MessageExpiryInterval"},
    {MqttProperties::ContentType, T::Utf8String, "ContentType"},
    {MqttProperties::ResponseTopic, T::Utf8String, "ResponseTopic"},
    {MqttProperties::CorrelationData, T::BinaryData, "CorrelationData"},
    {MqttProperties::SubscriptionIdentifier, T::VariableByteInteger, "SubscriptionIdentifier"},
    {MqttProperties::SessionExpiryInterval, T::FourByteInteger, "SessionExpiryInterval"},
    {MqttProperties::AssignedClientIdentifier, T::Utf8String, "AssignedClientIdentifier"},
    {MqttProperties::ServerKeepAlive, T::TwoByteInteger, "ServerKeepAlive"},
    {MqttProperties::AuthenticationMethod, T::Utf8String, "AuthenticationMethod"},
    {MqttProperties::AuthenticationData, T::BinaryData, "AuthenticationData"},
    {MqttProperties::RequestProblemInformation, T::Byte, "RequestProblemInformation"},
    {MqttProperties::WillDelayInterval, T::FourByteInteger, "WillDelayInterval"},
    {MqttProperties::RequestResponseInformation, T::Byte, "RequestResponseInformation"},
    {MqttProperties::ResponseInformation, T::Utf8String, "ResponseInformation"},
    {MqttProperties::ServerReference, T::Utf8String, "ServerReference"},
    {MqttProperties::ReasonString, T::Utf8String, "ReasonString"},
    {MqttProperties::ReceiveMaximum, T::TwoByteInteger, "ReceiveMaximum"},
    {MqttProperties::TopicAliasMaximum, T::TwoByteInteger, "TopicAliasMaximum"},
    {MqttProperties::TopicAlias, T::TwoByteInteger, "TopicAlias"},
    {MqttProperties::MaximumQoS, T::Byte, "MaximumQoS"},
    {MqttProperties::RetainAvailable, T::Byte, "RetainAvailable"},
    {MqttProperties::UserProperty, T::Utf8StringPair, "UserProperty"},
    {MqttProperties::MaximumPacketSize, T::FourByteInteger, "MaximumPacketSize"},
    {MqttProperties::WildcardSubscriptionAvailable, T::Byte, "WildcardSubscriptionAvailable"},
    {MqttProperties::SubscriptionIdentifierAvailable, T::Byte, "SubscriptionIdentifierAvailable"},
    {MqttProperties::SharedSubscriptionAvailable, T::Byte, "SharedSubscriptionAvailable"},
};

// The pointer leads into the static table, so it stays valid for the whole run; null means the
// identifier has no row.
const Description* describe(quint8 id) {
    for (const Description& d : descriptions)
        if (d.id == id)
            return &d;
    return nullptr;
}

QString escaped(const QByteArray& utf8) {
    QString out;
    for (const QChar c : QString::fromUtf8(utf8)) {
        // Line feed and carriage return are control characters too, so they must be tested before
        // the category check to get their short forms.
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

std::optional<MqttProperties::Type> MqttProperties::typeOf(quint8 id) {
    const Description* d = describe(id);
    if (!d)
        return std::nullopt;
    return d->type;
}

QString MqttProperties::nameOf(quint8 id) {
    const Description* d = describe(id);
    // The number is padded to two hex digits, so an unknown identifier 5 reads 0x05.
    return d ? QString::fromLatin1(d->name) : QStringLiteral("0x%1").arg(id, 2, 16, QLatin1Char('0'));
}

// The pointer leads into the entry list and must not be kept across a later add, which may move
// the entries.
const MqttProperties::Property* MqttProperties::find(quint8 id) const {
    for (const Property& p : entries_)
        if (p.id == id)
            return &p;
    return nullptr;
}

// An empty result means absent, which differs from a stored 0: the availability getters turn
// absent into 1 and so into true. A text property read this way yields its unused number field.
std::optional<quint32> MqttProperties::number(quint8 id) const {
    const Property* p = find(id);
    if (!p)
        return std::nullopt;
    return p->number;
}

// Bytes that are not valid UTF-8 come out as replacement characters here; binary returns them as
// they are stored.
std::optional<QString> MqttProperties::string(quint8 id) const {
    const Property* p = find(id);
    if (!p)
        return std::nullopt;
    return QString::fromUtf8(p->value);
}

std::optional<QByteArray> MqttProperties::binary(quint8 id) const {
    const Property* p = find(id);
    if (!p)
        return std::nullopt;
    return p->value;
}

QList<quint32> MqttProperties::getSubscriptionIdentifiers() const {
    QList<quint32> ids;
    for (const Property& p : entries_)
        if (p.id == SubscriptionIdentifier)
            ids.append(p.number);
    return ids;
}

// A list of pairs rather than a map, because the same name may occur more than once and the order
// is kept.
QList<QPair<QString, QString>> MqttProperties::getUserProperties() const {
    QList<QPair<QString, QString>> pairs;
    for (const Property& p : entries_)
        if (p.id == UserProperty)
            pairs.append({QString::fromUtf8(p.value), QString::fromUtf8(p.value2)});
    return pairs;
}

// A set with a content type and one user property reads {ContentType=text/plain,
// UserProperty=a:b}; an empty set reads {}.
QString MqttProperties::toString() const {
    QStringList parts;
    for (const Property& p : entries_) {
        const std::optional<Type> type = typeOf(p.id);
        QString value;
        // The missing type has to be handled first, since the branches below dereference it. For
        // such a property the value bytes are shown as hex.
        if (!type)
            value = QString::fromLatin1(p.value.toHex());
        else if (*type == Type::Utf8String)
            value = escaped(p.value);
        else if (*type == Type::BinaryData)
            value = QString::fromLatin1(p.value.toHex());
        else if (*type == Type::Utf8StringPair)
            value = escaped(p.value) + QLatin1Char(':') + escaped(p.value2);
        else
            value = QString::number(p.number);
        parts.append(nameOf(p.id) + QLatin1Char('=') + value);
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
