#pragma once

#include <QThread>

// A restore worker in its MQTT 3 or MQTT 5 form: publishes the rows of a backup file to a topic.
class MQTTRestoreTopic {
public:
    virtual ~MQTTRestoreTopic() = default;
    // Rows in the file; -1 when the database driver is missing.
    virtual int getMsgCount() const = 0;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
};
