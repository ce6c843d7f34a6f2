#pragma once

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/OpenTopicAttributes.h"

#include <QList>

#include <memory>

// Publishes single messages to an open topic, connecting for the one call. Each form returns true once
// the connect succeeded (also when a publish then failed and was reported).
class MQTTNewTopicMessage {
public:
    virtual ~MQTTNewTopicMessage() = default;
    virtual bool insertMessage(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                               const QString& text) = 0;
    virtual bool insertMessage(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                               const QByteArray& payload) = 0;
    virtual bool insertMessage(const OpenTopicAttributes& ota, const QString& text) = 0;
    virtual bool insertMessage(const OpenTopicAttributes& ota,
                               const QList<std::shared_ptr<MyMqttMessage>>& messages) = 0;
};
