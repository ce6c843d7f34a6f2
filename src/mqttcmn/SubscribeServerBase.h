/*
 * Feeds a window from one MQTT subscription, with the connect, subscribe, wait and disconnect run
 * inherited from ToolSubscriptionBase. That run asks subscriptions() for the filter, then sleeps
 * until a stop or a failure, while messageArrived() works on the client's thread. Each arrival
 * goes two ways: into the batch for the window and into messageData, which getMessageData() reads
 * under the same mutex. ended() comes last, after the disconnect.
 */
#pragma once

#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTSubscribeServer.h"
#include "mqtt/SubscribeServerView.h"
#include "mqttcmn/ToolSubscriptionBase.h"
#include "objects/OpenTopicAttributes.h"

#include <QDateTime>

#include <mutex>

// The subscribe server's subscriber, the same for both protocol forms: subscribes to one topic or
// filter and hands every arriving message (its arrival time and the start of its payload) to the
// window, many per queued call, until stopped. Per message it only copies those bytes.
template <typename Handler>
class SubscribeServerBase : public ToolSubscriptionBase<Handler>, public MQTTSubscribeServer {
public:
    SubscribeServerBase(MQTTHandler::ProfilePtr bpo, OpenTopicAttributes ota, LanguageBundle::Ptr labels,
                        QObject* boxParent, SubscribeServerView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), ota(std::move(ota)), view_(view),
          viewGuard_(view ? view->subscribeServerObject() : nullptr),
          arrivals_(view ? view->subscribeServerObject() : nullptr,
                    [view](QList<SubscribeServerView::Line>&& batch) { view->linesArrived(batch); }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }
    void interrupt() override { this->requestStop(); }
    // Gives the latest message only, and no more than its first DISPLAY_BYTES bytes; empty before
    // the first arrival.
    QString getMessageData() const override {
        const std::lock_guard<std::mutex> lock(dataMutex_);
        return QString::fromLocal8Bit(messageData);
    }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {{ota.getTopicString(), ota.getQoS()}}; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const mqtt::binary& payload = message->get_payload();
        const qsizetype shown = qMin<qsizetype>(qsizetype(payload.size()), SubscribeServerView::DISPLAY_BYTES);
        // A deep copy, since the payload's memory belongs to the message.
        QByteArray bytes(payload.data(), shown);
        {
            const std::lock_guard<std::mutex> lock(dataMutex_);
            // Must come before the move below, which gives bytes away; the assignment only shares
            // the buffer, so the lock is held briefly.
            messageData = bytes;
        }
        arrivals_.append({QDateTime::currentMSecsSinceEpoch(), std::move(bytes)});
    }

    void ended(bool failed) override {
        // Captured by value, so the queued call does not touch this worker when it runs later.
        if (view_)
            GuiThreadCall::post(viewGuard_, [v = view_, failed] { v->doneMsgWork(failed); });
    }

private:
    OpenTopicAttributes ota;
    SubscribeServerView* view_;
    GuiThreadCall::Guard viewGuard_;
    GuiBatch<SubscribeServerView::Line> arrivals_;
    // Mutable so that the const getMessageData() can lock it.
    mutable std::mutex dataMutex_;
    QByteArray messageData;
};
