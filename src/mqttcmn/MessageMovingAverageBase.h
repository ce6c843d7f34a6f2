#pragma once

#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTMessageMovingAverage.h"
#include "mqtt/MovingAverageView.h"
#include "mqttcmn/ToolSubscriptionBase.h"
#include "mqtttools/core/MovingAverageCounter.h"

#include <memory>

// The moving average worker, the same for both protocol forms: the filter with QoS 1, every arrival
// (retained or not, any QoS or payload) counted for its topic. The delivery thread only counts; the
// sums are taken by the window, so nothing here touches a widget or a timer.
template <typename Handler>
class MessageMovingAverageBase : public ToolSubscriptionBase<Handler>, public MQTTMessageMovingAverage {
public:
    MessageMovingAverageBase(MQTTHandler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* boxParent, QString mask,
                             std::shared_ptr<MovingAverageCounter> counter, MovingAverageView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), mask(std::move(mask)),
          counter(std::move(counter)), view(view), viewGuard(view ? view->movingAverageObject() : nullptr) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {{mask, 1}}; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const std::string& topic = message->get_topic();
        counter->count(QString::fromUtf8(topic.data(), qsizetype(topic.size())));
    }

    void ended(bool failed) override {
        if (failed && view)
            GuiThreadCall::post(viewGuard, [v = view] { v->childCalling(QStringLiteral("WMQActionError")); });
    }

private:
    const QString mask;
    const std::shared_ptr<MovingAverageCounter> counter;
    MovingAverageView* view;
    GuiThreadCall::Guard viewGuard;
};
