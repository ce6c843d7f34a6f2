#include "mqttcmn/BulkPublishWindow.h"

#include <mqtt/exception.h>

namespace {
// Polls without waiting this long, then waits a millisecond per round so that a far broker costs
// little processor time. A wait of the library lasts at least that millisecond: a local broker on a
// busy machine answers within the polling time and so never pays it.
constexpr std::chrono::milliseconds BUSY_TIME(20);
} // namespace

BulkPublishWindow::BulkPublishWindow(SyncPublishClient& client, int window, std::chrono::milliseconds ackTimeout,
                                     FailureListener onFailure, DeliveryListener onDelivery)
    : client(client), window_(qMax(1, window)), ackTimeout(ackTimeout), onFailure(std::move(onFailure)),
      onDelivery(std::move(onDelivery)) {}

bool BulkPublishWindow::send(const mqtt::message_ptr& message) {
    if (end_ != End::None) {
        ++counts_.unconfirmed;
        return false;
    }
    // Only deliveries of one QoS keep their order at the receiver while several are under way: the
    // ones before a change of QoS are confirmed first.
    const bool ready =
        (message->get_qos() == windowQos || flush()) && (int(inFlight.size()) < window_ || settleOldest());
    if (!ready) {
        ++counts_.unconfirmed;
        return false;
    }
    windowQos = message->get_qos();
    int token = 0;
    try {
        token = client.publish(*message);
    } catch (const mqtt::exception& e) {
        if (!client.isConnected()) {
            ++counts_.unconfirmed;
            return end(End::ConnectionLost, QString::fromUtf8(e.what()));
        }
        ++counts_.failed;
        onFailure(QString::fromUtf8(e.what()));
        return true;
    }
    if (message->get_qos() == 0) {
        ++counts_.delivered;
        onDelivery();
    } else {
        inFlight.push_back({token, message});
    }
    return true;
}

bool BulkPublishWindow::flush() {
    while (!inFlight.empty())
        if (!settleOldest())
            return false;
    return end_ == End::None;
}

bool BulkPublishWindow::settleOldest() {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + ackTimeout;
    for (;;) {
        client.pump(std::chrono::steady_clock::now() - start < BUSY_TIME ? 0 : 1);
        if (settleReady())
            return true;
        if (!client.isConnected())
            return end(End::ConnectionLost);
        if (std::chrono::steady_clock::now() >= deadline)
            return end(End::NoAcknowledgement);
    }
}

// Settles the deliveries from the oldest on while they are settled; true when the oldest was.
bool BulkPublishWindow::settleReady() {
    bool any = false;
    while (!inFlight.empty()) {
        QString reason;
        const SyncPublishClient::State state = client.state(inFlight.front().token, &reason);
        if (state == SyncPublishClient::State::Waiting)
            break;
        inFlight.pop_front();
        any = true;
        if (state == SyncPublishClient::State::Delivered) {
            ++counts_.delivered;
            onDelivery();
        } else {
            ++counts_.failed;
            onFailure(reason);
        }
    }
    return any;
}

bool BulkPublishWindow::end(End reason, const QString& detail) {
    end_ = reason;
    endDetail_ = detail;
    counts_.unconfirmed += int(inFlight.size());
    inFlight.clear();
    return false;
}
