#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// What a topic discovery worker needs of its window. Both calls arrive on the GUI thread.
class DiscoverTopicsView {
public:
    virtual ~DiscoverTopicsView() = default;
    // One call per arrived message, with the moment it arrived.
    virtual void updateMsgCount(const QString& topic, const QDateTime& arrived) = 0;
    // The worker has ended: the window goes back to its idle state.
    virtual void doneMsgWork() = 0;
    virtual QObject* discoverTopicsObject() = 0;
};
