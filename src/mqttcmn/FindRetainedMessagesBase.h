#pragma once

#include "mqtt/FindRetainedView.h"
#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTFindRetainedMessages.h"
#include "mqttcmn/ToolSubscriptionBase.h"

// The retained-message finder, the same for both protocol forms: subscribes to its filters and hands
// the topic of every message arriving with the retained flag to the window; other messages are
// ignored. The window is told it is done in every case, so it never stays busy.
template <typename Handler>
class FindRetainedMessagesBase : public ToolSubscriptionBase<Handler>, public MQTTFindRetainedMessages {
public:
    // listenMs below 0: until stopped.
    FindRetainedMessagesBase(MQTTHandler::ProfilePtr bpo, QStringList filters, int qos, int listenMs,
                             LanguageBundle::Ptr labels, QObject* boxParent, FindRetainedView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), filters_(std::move(filters)),
          qos(qos), listenFor_(listenMs), view_(view), viewGuard_(view ? view->findRetainedObject() : nullptr),
          arrivals_(view ? view->findRetainedObject() : nullptr,
                    [view](QList<QString>&& batch) { view->retainedFound(batch); }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override {
        QList<std::pair<QString, int>> all;
        for (const QString& filter : filters_)
            all.append({filter, qos});
        return all;
    }
    int listenMs() const override { return listenFor_; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        if (!message->is_retained())
            return;
        const std::string& topic = message->get_topic();
        arrivals_.append(QString::fromUtf8(topic.data(), qsizetype(topic.size())));
    }

    void ended(bool failed) override {
        if (view_)
            GuiThreadCall::post(viewGuard_, [v = view_, failed] { v->doneMsgWork(failed); });
    }

private:
    QStringList filters_;
    int qos;
    int listenFor_;
    FindRetainedView* view_;
    GuiThreadCall::Guard viewGuard_;
    GuiBatch<QString> arrivals_;
};
