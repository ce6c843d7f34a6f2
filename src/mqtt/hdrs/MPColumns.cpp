/*
 * Reads the MQTT 5 properties of one message and gives each as a display value by row index. The
 * getters fetch the property set through props(), which is null without a message or without
 * properties, and then return an invalid QVariant. Present values go through small helpers that
 * turn them into text.
 */
#include "mqtt/hdrs/MPColumns.h"

#include <QStringList>

// The words come from the label bundle, so they follow the chosen language.
QVariant MPColumns::flag(bool value) const {
    return labels->getString(value ? "dialog.true" : "dialog.false");
}

// Keeps absent and empty apart: a missing property gives an invalid QVariant, a property sent with
// empty text gives a valid, empty one.
QVariant MPColumns::text(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

// The number is stored as text, not as an integer. A property present with value 0 therefore shows
// "0", while an absent one shows nothing.
QVariant MPColumns::number(const std::optional<quint32>& value) {
    return value ? QVariant(QString::number(*value)) : QVariant();
}

// Generates one getter per property. The expression may use p freely, because the conditional
// evaluates it only when p is not null. The name p is part of the macro's contract with the lines
// below.
#define TOLVEX_MP_GETTER(name, expr)                                                                                   \
    QVariant MPColumns::name() const {                                                                                 \
        const MqttProperties* p = props();                                                                             \
        return p ? (expr) : QVariant();                                                                                \
    }

// Correlation data is binary in MQTT 5; it is decoded as UTF-8 for display, so bytes that are not
// valid UTF-8 appear as replacement characters and the text cannot be turned back into the
// original bytes.
TOLVEX_MP_GETTER(getAssignClientId, text(p->getAssignedClientIdentifier()))
TOLVEX_MP_GETTER(getContentType, text(p->getContentType()))
TOLVEX_MP_GETTER(getCorrelId,
                 p->getCorrelationData() ? QVariant(QString::fromUtf8(*p->getCorrelationData())) : QVariant())
TOLVEX_MP_GETTER(getMaxPacketSize, number(p->getMaximumPacketSize()))
TOLVEX_MP_GETTER(getMaxQoS, number(p->getMaximumQoS()))
TOLVEX_MP_GETTER(getMsgExpiryInterval, number(p->getMessageExpiryInterval()))
TOLVEX_MP_GETTER(getPayloadFormat, flag(p->getPayloadFormat()))
TOLVEX_MP_GETTER(getReceiveMaximum, number(p->getReceiveMaximum()))
TOLVEX_MP_GETTER(getRetainAvailable, flag(p->isRetainAvailable()))
TOLVEX_MP_GETTER(getServerKeepAlive, number(p->getServerKeepAlive()))
TOLVEX_MP_GETTER(getServerReference, text(p->getServerReference()))
TOLVEX_MP_GETTER(getSessionExpiryInterval, number(p->getSessionExpiryInterval()))
TOLVEX_MP_GETTER(getSharedSubscriptionAvailable, flag(p->isSharedSubscriptionAvailable()))
TOLVEX_MP_GETTER(getSubscriptionIdentifiersAvailable, flag(p->isSubscriptionIdentifiersAvailable()))
TOLVEX_MP_GETTER(getSubscriptionIdentifier, number(p->number(MqttProperties::SubscriptionIdentifier)))
TOLVEX_MP_GETTER(getTopicAlias, number(p->getTopicAlias()))
TOLVEX_MP_GETTER(getTopicAliasMaximum, number(p->getTopicAliasMaximum()))
TOLVEX_MP_GETTER(getWildcardSubscriptionsAvailable, flag(p->isWildcardSubscriptionsAvailable()))
TOLVEX_MP_GETTER(getWillDelayInterval, number(p->getWillDelayInterval()))

#undef TOLVEX_MP_GETTER

QVariant MPColumns::getSubscriptionIdentifiers() const {
    const MqttProperties* p = props();
    // Written out by hand because it needs a loop. No property set gives no value, which differs
    // from the "[]" of a set without identifiers.
    if (!p)
        return QVariant();
    // "[1, 7]", or "[]" when none arrived.
    QStringList ids;
    for (quint32 id : p->getSubscriptionIdentifiers())
        ids << QString::number(id);
    return QString("[" + ids.join(", ") + "]");
}

QVariant MPColumns::getColumnData(int i) const {
    // The cases follow the order of MPColumnHeader::KEYS. No check for a message is needed here,
    // since each getter handles a null property set itself. Rows 14 and 15 differ: the first shows
    // a single identifier, the second the whole list.
    switch (i) {
    case 0:
        return getAssignClientId();
    case 1:
        return getContentType();
    case 2:
        return getCorrelId();
    case 3:
        return getMaxPacketSize();
    case 4:
        return getMaxQoS();
    case 5:
        return getMsgExpiryInterval();
    case 6:
        return getPayloadFormat();
    case 7:
        return getReceiveMaximum();
    case 8:
        return getRetainAvailable();
    case 9:
        return getServerKeepAlive();
    case 10:
        return getServerReference();
    case 11:
        return getSessionExpiryInterval();
    case 12:
        return getSharedSubscriptionAvailable();
    case 13:
        return getSubscriptionIdentifiersAvailable();
    case 14:
        return getSubscriptionIdentifier();
    case 15:
        return getSubscriptionIdentifiers();
    case 16:
        return getTopicAlias();
    case 17:
        return getTopicAliasMaximum();
    case 18:
        return getWildcardSubscriptionsAvailable();
    case 19:
        return getWillDelayInterval();
    default:
        return QVariant();
    }
}
