#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The MQTT 5 properties of one message or packet, in the order they arrived (repeatable properties
// such as user properties and subscription identifiers keep every occurrence). Texts are kept as the
// UTF-8 bytes of the wire, so a property set written back is the one that arrived.
class MqttProperties {
public:
    enum Identifier : quint8 {
        PayloadFormatIndicator = 0x01,
        MessageExpiryInterval = 0x02,
        ContentType = 0x03,
        ResponseTopic = 0x08,
        CorrelationData = 0x09,
        SubscriptionIdentifier = 0x0B,
        SessionExpiryInterval = 0x11,
        AssignedClientIdentifier = 0x12,
        ServerKeepAlive = 0x13,
        AuthenticationMethod = 0x15,
        AuthenticationData = 0x16,
        RequestProblemInformation = 0x17,
        WillDelayInterval = 0x18,
        RequestResponseInformation = 0x19,
        ResponseInformation = 0x1A,
        ServerReference = 0x1C,
        ReasonString = 0x1F,
        ReceiveMaximum = 0x21,
        TopicAliasMaximum = 0x22,
        TopicAlias = 0x23,
        MaximumQoS = 0x24,
        RetainAvailable = 0x25,
        UserProperty = 0x26,
        MaximumPacketSize = 0x27,
        WildcardSubscriptionAvailable = 0x28,
        SubscriptionIdentifierAvailable = 0x29,
        SharedSubscriptionAvailable = 0x2A,
    };

    enum class Type {
        Byte,
        TwoByteInteger,
        FourByteInteger,
        VariableByteInteger,
        Utf8String,
        BinaryData,
        Utf8StringPair
    };

    // One property: numbers in `number`, texts and binary data in `value`, a user property's name in
    // `value` and its value in `value2`.
    struct Property {
        quint8 id = 0;
        quint32 number = 0;
        QByteArray value;
        QByteArray value2;
        bool operator==(const Property&) const = default;
    };

    // The wire type of an identifier; none for an identifier MQTT 5 does not define.
    static std::optional<Type> typeOf(quint8 id);
    static QString nameOf(quint8 id);

    void add(const Property& property) { entries_.append(property); }
    void addNumber(quint8 id, quint32 number) { entries_.append({id, number, {}, {}}); }
    void addString(quint8 id, const QString& text) { entries_.append({id, 0, text.toUtf8(), {}}); }
    void addBinary(quint8 id, const QByteArray& data) { entries_.append({id, 0, data, {}}); }
    void addUserProperty(const QString& name, const QString& value) {
        entries_.append({UserProperty, 0, name.toUtf8(), value.toUtf8()});
    }

    const QList<Property>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }
    bool contains(quint8 id) const { return find(id) != nullptr; }

    // The first occurrence of a property, by kind.
    std::optional<quint32> number(quint8 id) const;
    std::optional<QString> string(quint8 id) const;
    std::optional<QByteArray> binary(quint8 id) const;

    std::optional<QString> getAssignedClientIdentifier() const { return string(AssignedClientIdentifier); }
    std::optional<QString> getContentType() const { return string(ContentType); }
    std::optional<QByteArray> getCorrelationData() const { return binary(CorrelationData); }
    std::optional<quint32> getMaximumPacketSize() const { return number(MaximumPacketSize); }
    std::optional<quint32> getMaximumQoS() const { return number(MaximumQoS); }
    std::optional<quint32> getMessageExpiryInterval() const { return number(MessageExpiryInterval); }
    // True only when the indicator says the payload is UTF-8 text.
    bool getPayloadFormat() const { return number(PayloadFormatIndicator).value_or(0) == 1; }
    std::optional<quint32> getReceiveMaximum() const { return number(ReceiveMaximum); }
    std::optional<QString> getResponseTopic() const { return string(ResponseTopic); }
    std::optional<QString> getReasonString() const { return string(ReasonString); }
    std::optional<quint32> getServerKeepAlive() const { return number(ServerKeepAlive); }
    std::optional<QString> getServerReference() const { return string(ServerReference); }
    std::optional<quint32> getSessionExpiryInterval() const { return number(SessionExpiryInterval); }
    std::optional<quint32> getTopicAlias() const { return number(TopicAlias); }
    std::optional<quint32> getTopicAliasMaximum() const { return number(TopicAliasMaximum); }
    std::optional<quint32> getWillDelayInterval() const { return number(WillDelayInterval); }
    // The four availability flags are true when absent (the MQTT 5 default).
    bool isRetainAvailable() const { return number(RetainAvailable).value_or(1) != 0; }
    bool isSharedSubscriptionAvailable() const { return number(SharedSubscriptionAvailable).value_or(1) != 0; }
    bool isSubscriptionIdentifiersAvailable() const { return number(SubscriptionIdentifierAvailable).value_or(1) != 0; }
    bool isWildcardSubscriptionsAvailable() const { return number(WildcardSubscriptionAvailable).value_or(1) != 0; }
    QList<quint32> getSubscriptionIdentifiers() const;
    QList<QPair<QString, QString>> getUserProperties() const;

    // One line for the log: "name=value" pairs; texts with control characters escaped.
    QString toString() const;

    bool operator==(const MqttProperties&) const = default;

private:
    const Property* find(quint8 id) const;

    QList<Property> entries_;
};
