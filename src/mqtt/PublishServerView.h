#pragma once

#include <QObject>

// What a publish-server worker needs of its window. Every call arrives on the GUI thread, and only while
// publishServerObject() lives.
class PublishServerView {
public:
    virtual ~PublishServerView() = default;
    // The run's tally has a new total to show (at most one such call is pending per run).
    virtual void updateMsgCount() = 0;
    // The worker of this thread (0 for the first) has ended: disconnected, done or failed.
    virtual void doneMsgWork(int threadNumber) = 0;
    virtual QObject* publishServerObject() = 0;
};
