#include "mqttcmn/BulkPublishWindow.h"

#include <mqtt/exception.h>

#include <algorithm>

namespace {
// How long a wait for the oldest delivery lasts before the connection is looked at: a lost
// connection leaves the deliveries under way unanswered.
constexpr std::chrono::milliseconds CONNECTION_CHECK(50);

QString textOf(const mqtt::exception& e) {
    return QString::fromUtf8(e.what());
}
} // namespace

BulkPublishWindow::BulkPublishWindow(mqtt::async_client& client, int window, std::chrono::milliseconds ackTimeout,
                                     FailureListener onFailure, DeliveryListener onDelivery)
    : client(client), window_(qMax(1, window)), ackTimeout_(ackTimeout), onFailure_(std::move(onFailure)),
      onDelivery_(std::move(onDelivery)) {}

bool BulkPublishWindow::send(const mqtt::message_ptr& message) {
    // Only deliveries of one QoS keep their order at the receiver while several are under way: the
    // ones before a change of QoS are confirmed first.
    const bool sameQos = end_ == End::None && (message->get_qos() == windowQos_ || flush());
    if (sameQos)
        windowQos_ = message->get_qos();
    if (!sameQos || (int(inFlight_.size()) >= limit() && !settleOldest())) {
        ++counts_.unconfirmed;
        return false;
    }
    try {
        inFlight_.push_back(client.publish(message));
    } catch (const mqtt::exception& e) {
        if (!client.is_connected()) {
            ++counts_.unconfirmed;
            return end(End::ConnectionLost, textOf(e));
        }
        ++counts_.failed;
        onFailure_(textOf(e));
    }
    return true;
}

bool BulkPublishWindow::flush() {
    while (!inFlight_.empty())
        if (!settleOldest())
            return false;
    return end_ == End::None;
}

bool BulkPublishWindow::settleOldest() {
    const auto deadline = std::chrono::steady_clock::now() + ackTimeout_;
    while (!settleReady()) {
        if (end_ != End::None)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return end(End::NoAcknowledgement);
        bool settled = true;
        try {
            settled = inFlight_.front()->wait_for(
                std::min(CONNECTION_CHECK, std::chrono::ceil<std::chrono::milliseconds>(deadline - now)));
        } catch (const mqtt::exception&) {
            // a refusal: settleReady reads it
        }
        if (!settled && !client.is_connected())
            return end(End::ConnectionLost);
    }
    return true;
}

// Settles the deliveries from the oldest on while they are settled; true when the oldest was.
bool BulkPublishWindow::settleReady() {
    bool any = false;
    while (!inFlight_.empty()) {
        QString reason;
        const State state = stateOf(inFlight_.front(), reason);
        if (state == State::Waiting)
            break;
        if (state == State::Lost)
            return end(End::ConnectionLost, reason);
        inFlight_.pop_front();
        any = true;
        if (state == State::Delivered) {
            ++counts_.delivered;
            onDelivery_();
        } else {
            ++counts_.failed;
            onFailure_(reason);
        }
    }
    return any;
}

BulkPublishWindow::State BulkPublishWindow::stateOf(const mqtt::delivery_token_ptr& token, QString& reason) const {
    try {
        return token->try_wait() ? State::Delivered : State::Waiting;
    } catch (const mqtt::exception& e) {
        // The broker's refusal (MQTT 5) carries its reason code; the library gives up a delivery when
        // the connection is gone.
        if (e.get_reason_code() >= MQTTREASONCODE_UNSPECIFIED_ERROR) {
            reason = QString::fromStdString(e.get_reason_code_str());
            return State::Refused;
        }
        reason = textOf(e);
        return client.is_connected() ? State::Refused : State::Lost;
    }
}

bool BulkPublishWindow::end(End reason, const QString& detail) {
    end_ = reason;
    endDetail_ = detail;
    counts_.unconfirmed += int(inFlight_.size());
    inFlight_.clear();
    return false;
}
