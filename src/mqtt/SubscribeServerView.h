#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

// What a subscribe server worker needs of its window. Every call arrives on the GUI thread, and only
// while subscribeServerObject() lives.
class SubscribeServerView {
public:
    // One arrived message: when it arrived and the start of its payload (at most DISPLAY_BYTES).
    struct Line {
        qint64 arrivedMs = 0;
        QByteArray payload;
    };
    static constexpr int DISPLAY_BYTES = 1024;

    virtual ~SubscribeServerView() = default;
    // Every message in arrival order, many per call.
    virtual void linesArrived(const QList<Line>& lines) = 0;
    // The worker has disconnected; failed: its one box is shown.
    virtual void doneMsgWork(bool failed) = 0;
    virtual QObject* subscribeServerObject() = 0;
};
