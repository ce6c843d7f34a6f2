#pragma once

#include "mqtt/SyncPublishClient.h"

#include <QString>

#include <chrono>
#include <deque>
#include <functional>

// Deliveries of one bulk run under way on one connection, at most `window` at once, confirmed in the
// order they were sent. Every message handed over ends counted once: delivered (QoS 0: accepted for
// sending; QoS 1/2: acknowledged), failed (refused by the library or the broker) or unconfirmed (under
// way or never sent when the connection was lost or the broker stopped answering). Every wait is
// bounded by the acknowledgement timeout.
class BulkPublishWindow {
public:
    enum class End { None, ConnectionLost, NoAcknowledgement };
    struct Counts {
        int delivered = 0;
        int failed = 0;
        int unconfirmed = 0;
    };
    // A message the library or the broker refused, with the reason; the run goes on.
    using FailureListener = std::function<void(const QString&)>;
    using DeliveryListener = std::function<void()>;

    BulkPublishWindow(SyncPublishClient& client, int window, std::chrono::milliseconds ackTimeout,
                      FailureListener onFailure, DeliveryListener onDelivery);

    // Sends the message once there is room; false when the run cannot go on (see endReason()); the
    // message is then counted as unconfirmed.
    bool send(const mqtt::message_ptr& message);
    // Waits until every delivery under way is confirmed; false when the run cannot go on.
    bool flush();

    const Counts& counts() const { return counts_; }
    int window() const { return window_; }
    // Why the run cannot go on; None while it can. The library's text, when it gave one, in endDetail().
    End endReason() const { return end_; }
    const QString& endDetail() const { return endDetail_; }

private:
    struct Delivery {
        int token;
        mqtt::message_ptr message; // the library reads its texts until it is confirmed
    };

    // Waits until the oldest delivery is settled, settling every later one that is too.
    bool settleOldest();
    bool settleReady();
    bool end(End reason, const QString& detail = QString());

    SyncPublishClient& client;
    int window_;
    std::chrono::milliseconds ackTimeout;
    FailureListener onFailure;
    DeliveryListener onDelivery;
    std::deque<Delivery> inFlight;
    int windowQos = -1;
    Counts counts_;
    End end_ = End::None;
    QString endDetail_;
};
