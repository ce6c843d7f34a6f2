#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

#include <QList>
#include <QObject>

#include <memory>

// What a subscription worker needs of the topic view of its tab.
class TopicMessageView {
public:
    virtual ~TopicMessageView() = default;
    // On the GUI thread: the messages that arrived since the last call, in arrival order.
    virtual void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& records) = 0;
    // The view's GUI object: once it is gone, nothing more is delivered.
    virtual QObject* topicViewObject() = 0;
};
