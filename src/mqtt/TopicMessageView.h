#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <memory>

// What a subscription worker needs of the topic view of its tab.
class TopicMessageView {
public:
    virtual ~TopicMessageView() = default;
    // On the GUI thread: the messages that arrived since the last call, in arrival order.
    virtual void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& records) = 0;
    // On the GUI thread: the connection was found lost at `since`; the worker builds it up again.
    virtual void connectionLost(const QDateTime& since) { Q_UNUSED(since) }
    // On the GUI thread: after the loss at `since`, the worker has subscribed again at `back`.
    virtual void connectionRestored(const QDateTime& since, const QDateTime& back) {
        Q_UNUSED(since)
        Q_UNUSED(back)
    }
    // The view's GUI object: once it is gone, nothing more is delivered.
    virtual QObject* topicViewObject() = 0;
};
