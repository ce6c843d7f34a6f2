#pragma once

#include <QObject>
#include <QStringList>

// What a retained-message finder worker needs of its window. Every call arrives on the GUI thread, and
// only while findRetainedObject() lives.
class FindRetainedView {
public:
    virtual ~FindRetainedView() = default;
    // Topics of retained messages in arrival order (a topic may come more than once).
    virtual void retainedFound(const QStringList& topics) = 0;
    // The worker has disconnected; failed: its one box is shown.
    virtual void doneMsgWork(bool failed) = 0;
    virtual QObject* findRetainedObject() = 0;
};
