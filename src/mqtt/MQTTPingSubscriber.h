#pragma once

#include "objects/OpenTopicAttributes.h"

#include <QThread>

#include <array>

// What a ping run does: which of the six message tests (1, 10 ... 100,000 messages) it runs, the
// chosen topic (each test adds its own suffix) with its QoS and retained flag, the payload size.
struct PingRequest {
    std::array<bool, 6> selectedTests{};
    OpenTopicAttributes ota;
    int requiredMsgSize = 100;
};

// The subscriber of a ping run: connects (timed), runs the chosen message tests one after another and
// disconnects (timed). The times are seconds, 0 until measured; any thread may read them.
class MQTTPingSubscriber {
public:
    virtual ~MQTTPingSubscriber() = default;
    virtual void start(QThread::Priority priority = QThread::InheritPriority) = 0;
    // Ends the current test's wait and skips the others; the run still disconnects.
    virtual void setStop() = 0;
    virtual void interrupt() = 0;
    virtual double getConnectionTime() const = 0;
    virtual double getDisconnectTime() const = 0;
    virtual double getOneMsgTime() const = 0;
    virtual double getTenMsgsTime() const = 0;
    virtual double getHundredMsgsTime() const = 0;
    virtual double getThousandMsgsTime() const = 0;
    virtual double getTenThousandMsgsTime() const = 0;
    virtual double getHundredThousandMsgsTime() const = 0;
};
