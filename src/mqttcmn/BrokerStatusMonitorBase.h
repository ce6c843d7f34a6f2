/*
 * Supplies the steps the subscription base leaves open: the filters to subscribe to, the handling
 * of a message and the report at the end. Arrivals are gathered in a batch that goes to the view's
 * statusArrived(), and a failed end is posted to the view under its guard.
 */
#pragma once

#include "mqtt/BrokerStatusView.h"
#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTBrokerStatusMonitor.h"
#include "mqttcmn/ToolSubscriptionBase.h"

// The broker status monitor, the same for both protocol forms: the $SYS filters with QoS 1, every
// arrival handed to the window as topic and text. The worker never touches a widget.
template <typename Handler>
class BrokerStatusMonitorBase : public ToolSubscriptionBase<Handler>, public MQTTBrokerStatusMonitor {
public:
    BrokerStatusMonitorBase(MQTTHandler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* boxParent,
                            BrokerStatusView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), view_(view),
          viewGuard_(view ? view->brokerStatusObject() : nullptr),
          arrivals_(view ? view->brokerStatusObject() : nullptr,
                    [view](QList<QPair<QString, QString>>&& batch) { view->statusArrived(batch); }) {}

    // The qualified name is needed, as a plain start(priority) would call this override again
    // without end.
    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override {
        QList<std::pair<QString, int>> all;
        for (const QString& filter : brokerStatusTopics())
            all.append({filter, 1});
        return all;
    }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const std::string& topic = message->get_topic();
        const mqtt::binary& payload = message->get_payload();
        // The explicit lengths keep a payload whole even if it holds NUL bytes; bytes that are not
        // valid UTF-8 become replacement characters.
        arrivals_.append({QString::fromUtf8(topic.data(), qsizetype(topic.size())),
                          QString::fromUtf8(payload.data(), qsizetype(payload.size()))});
    }

    void ended(bool failed) override {
        // A normal end tells the view nothing. The posted call captures the view pointer and not
        // this, so it does not need the monitor to be still there.
        if (failed && view_)
            GuiThreadCall::post(viewGuard_, [v = view_] { v->childCalling(QStringLiteral("WMQActionError")); });
    }

private:
    BrokerStatusView* view_;
    GuiThreadCall::Guard viewGuard_;
    GuiBatch<QPair<QString, QString>> arrivals_;
};
