/*
 * Walks a property set in order and returns the first identifier that rules out sending.
 * isSendable judges one property on its own, and the walk adds the rule that only user properties
 * may repeat.
 */
#include "mqtt/hdrs/PublishPropertiesCheck.h"

#include "mqtt/hdrs/TopicFilterCheck.h"

#include <QStringDecoder>

namespace {

bool isText(const QByteArray& utf8) {
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // further call. The text must be produced before hasError is asked.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    // The null character is valid UTF-8, but MQTT forbids it in strings.
    return !decoder.hasError() && !text.contains(QChar(0));
}

bool isSendable(const MqttProperties::Property& p) {
    switch (p.id) {
    case MqttProperties::PayloadFormatIndicator:
        return p.number <= 1;
    case MqttProperties::MessageExpiryInterval:
    case MqttProperties::CorrelationData:
        return true;
    case MqttProperties::ContentType:
        return isText(p.value);
    case MqttProperties::ResponseTopic:
        return isText(p.value) && !p.value.isEmpty() && !TopicFilterCheck::hasWildcard(QString::fromUtf8(p.value));
    case MqttProperties::UserProperty:
        return isText(p.value) && isText(p.value2);
    default:
        return false;
    }
}

} // namespace

std::optional<quint8> PublishPropertiesCheck::firstBadProperty(const MqttProperties& properties) {
    QList<quint8> seen;
    for (const MqttProperties::Property& p : properties.entries()) {
        // Skipped before the repeat test, so several subscription identifiers do not hold a
        // message back.
        if (p.id == MqttProperties::TopicAlias || p.id == MqttProperties::SubscriptionIdentifier)
            continue;
        const bool repeated = p.id != MqttProperties::UserProperty && seen.contains(p.id);
        if (repeated || !isSendable(p))
            return p.id;
        seen.append(p.id);
    }
    return std::nullopt;
}
