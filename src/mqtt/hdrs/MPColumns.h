#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/lang/LanguageBundle.h"

#include <QVariant>

// The twenty MQTT 5 property values of one message as display texts. A message without a property
// set, or a property it did not carry, gives no value (an invalid QVariant).
class MPColumns {
public:
    MPColumns(const MyMqttMessage* msg, LanguageBundle::Ptr labels) : msg(msg), labels(std::move(labels)) {}

    QVariant getColumnData(int i) const;

    QVariant getAssignClientId() const;
    QVariant getContentType() const;
    QVariant getCorrelId() const;
    QVariant getMaxPacketSize() const;
    QVariant getMaxQoS() const;
    QVariant getMsgExpiryInterval() const;
    QVariant getPayloadFormat() const;
    QVariant getReceiveMaximum() const;
    QVariant getRetainAvailable() const;
    QVariant getServerKeepAlive() const;
    QVariant getServerReference() const;
    QVariant getSessionExpiryInterval() const;
    QVariant getSharedSubscriptionAvailable() const;
    QVariant getSubscriptionIdentifiersAvailable() const;
    QVariant getSubscriptionIdentifier() const;
    QVariant getSubscriptionIdentifiers() const;
    QVariant getTopicAlias() const;
    QVariant getTopicAliasMaximum() const;
    QVariant getWildcardSubscriptionsAvailable() const;
    QVariant getWillDelayInterval() const;

private:
    const MqttProperties* props() const { return msg ? msg->getProperties().get() : nullptr; }
    QVariant flag(bool value) const;
    static QVariant text(const std::optional<QString>& value);
    static QVariant number(const std::optional<quint32>& value);

    const MyMqttMessage* msg;
    LanguageBundle::Ptr labels;
};
