#pragma once

#include <mqtt/async_client.h>

#include <QString>

#include <chrono>
#include <deque>
#include <functional>

// Deliveries of one bulk run under way on one connection of the asynchronous client, at most `window`
// at once (QoS 0: QOS0_WINDOW, which bounds what waits in the client's queue), confirmed in the order
// they were sent. Every message handed over ends counted once: delivered (QoS 0: written to the
// connection; QoS 1/2: acknowledged), failed (refused by the library or the broker) or unconfirmed (under
// way or never sent when the connection was lost or the broker stopped answering). Every wait is
// bounded by the acknowledgement timeout. Used by one thread; the client's threads only complete tokens.
class BulkPublishWindow {
public:
    // QoS 0 messages written but not yet reported as such by the client, at most.
    static constexpr int QOS0_WINDOW = 64;

    enum class End { None, ConnectionLost, NoAcknowledgement };
    struct Counts {
        int delivered = 0;
        int failed = 0;
        int unconfirmed = 0;
    };
    // A message the library or the broker refused, with the reason; the run goes on.
    using FailureListener = std::function<void(const QString&)>;
    using DeliveryListener = std::function<void()>;

    BulkPublishWindow(mqtt::async_client& client, int window, std::chrono::milliseconds ackTimeout,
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
    enum class State { Waiting, Delivered, Refused, Lost };

    // Waits until the oldest delivery is settled, settling every later one that is too.
    bool settleOldest();
    bool settleReady();
    State stateOf(const mqtt::delivery_token_ptr& token, QString& reason) const;
    bool end(End reason, const QString& detail = QString());
    int limit() const { return windowQos_ == 0 ? QOS0_WINDOW : window_; }

    mqtt::async_client& client;
    int window_;
    std::chrono::milliseconds ackTimeout_;
    FailureListener onFailure_;
    DeliveryListener onDelivery_;
    std::deque<mqtt::delivery_token_ptr> inFlight_;
    int windowQos_ = -1;
    Counts counts_;
    End end_ = End::None;
    QString endDetail_;
};
