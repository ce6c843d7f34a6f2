#pragma once

#include "mqtt/GuiThreadCall.h"
#include "mqttcmn/ToolSubscriptionBase.h"

#include <functional>
#include <memory>

// A counting tool's worker, the same for both protocol forms and for every counter: the filter with
// QoS 1, every arrival (retained or not, any QoS or payload) counted by its own topic name. The
// delivery thread only counts; the window reads the counter on its own timers, so nothing here touches
// a widget or needs an event loop. A failed run calls failed on the GUI thread while viewObject lives.
template <typename Handler, typename Kind, typename Counter>
class TopicCountingBase : public ToolSubscriptionBase<Handler>, public Kind {
public:
    TopicCountingBase(MQTTHandler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* boxParent, QString mask,
                      std::shared_ptr<Counter> counter, QObject* viewObject, std::function<void()> failed)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), mask(std::move(mask)),
          counter_(std::move(counter)), viewGuard_(viewObject), failed_(std::move(failed)) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {{mask, 1}}; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const std::string& topic = message->get_topic();
        counter_->count(QString::fromUtf8(topic.data(), qsizetype(topic.size())));
    }

    void ended(bool runFailed) override {
        if (runFailed && failed_)
            GuiThreadCall::post(viewGuard_, failed_);
    }

private:
    const QString mask;
    const std::shared_ptr<Counter> counter_;
    GuiThreadCall::Guard viewGuard_;
    std::function<void()> failed_;
};
