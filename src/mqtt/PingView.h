#pragma once

#include <QObject>
#include <QString>

// What a ping subscriber needs of its window. Every call arrives on the GUI thread, and only while
// pingObject() lives.
class PingView {
public:
    virtual ~PingView() = default;
    // A measured time: command is "ConnectionTime", "OneMsgTime" ... "DisconnectTime".
    virtual void pingTimeMeasured(const QString& command, double seconds) = 0;
    // Messages received in the run so far (coalesced: not one call per message).
    virtual void pingMsgCount(qint64 total) = 0;
    virtual QObject* pingObject() = 0;
};
