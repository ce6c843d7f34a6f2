#pragma once

#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTVisualMessageCount.h"
#include "mqtt/VisualMessageCountView.h"
#include "mqttcmn/ToolSubscriptionBase.h"
#include "mqtttools/core/MessageCountIntervals.h"

#include <memory>

// The message count, the same for both protocol forms: subscribes to the filter with QoS 1 and counts
// every arrival by its own topic name, retained or not. The window owns the intervals and ends them on
// a GUI timer, so this worker needs no timer and no event loop.
template <typename Handler>
class VisualMessageCountBase : public ToolSubscriptionBase<Handler>, public MQTTVisualMessageCount {
public:
    VisualMessageCountBase(MQTTHandler::ProfilePtr bpo, QString mask, std::shared_ptr<MessageCountIntervals> counts,
                           LanguageBundle::Ptr labels, QObject* boxParent, VisualMessageCountView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), mask(std::move(mask)),
          counts(std::move(counts)), view(view), viewGuard(view ? view->visualMessageCountObject() : nullptr) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {{mask, 1}}; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const std::string& topic = message->get_topic();
        counts->count(QString::fromUtf8(topic.data(), qsizetype(topic.size())));
    }

    void ended(bool failed) override {
        if (failed && view)
            GuiThreadCall::post(viewGuard, [v = view] { v->childCalling(QStringLiteral("WMQActionError")); });
    }

private:
    QString mask;
    std::shared_ptr<MessageCountIntervals> counts;
    VisualMessageCountView* view;
    GuiThreadCall::Guard viewGuard;
};
