#pragma once

#include <QThread>

// An import worker in its MQTT 3 or MQTT 5 form: publishes the content of files to a topic.
class MQTTImportFilesforTopic {
public:
    virtual ~MQTTImportFilesforTopic() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // After the end event: the last run found nothing to publish (nothing delivered, refused or left
    // unconfirmed).
    virtual bool publishedNothing() const = 0;
};
