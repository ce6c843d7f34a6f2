#pragma once

#include "mqtt/MqttOutcome.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/OpenTopicAttributes.h"

#include <QList>
#include <QObject>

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
    // Each message with its own QoS and retained flag; when ota's topic is a filter, to its own topic.
    virtual bool insertMessage(const OpenTopicAttributes& ota,
                               const QList<std::shared_ptr<MyMqttMessage>>& messages) = 0;

    // The same on the worker's own thread, for the GUI thread: returns at once; the outcome reaches done
    // on the GUI thread while receiver lives, then the worker deletes itself (made with new, used for
    // this one call). False when it runs already.
    virtual bool insertMessageAsync(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                                    const QByteArray& payload, QObject* receiver, MqttOutcome::Callback done) = 0;
    virtual bool insertMessageAsync(const OpenTopicAttributes& ota,
                                    const QList<std::shared_ptr<MyMqttMessage>>& messages, QObject* receiver,
                                    MqttOutcome::Callback done) = 0;
};
