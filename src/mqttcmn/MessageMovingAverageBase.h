#pragma once

#include "mqtt/MQTTMessageMovingAverage.h"
#include "mqtt/MovingAverageView.h"
#include "mqttcmn/TopicCountingBase.h"
#include "mqtttools/core/MovingAverageCounter.h"

// The moving average worker: the filter's arrivals counted by topic into the minute buckets; the sums
// are taken by the window.
template <typename Handler>
class MessageMovingAverageBase : public TopicCountingBase<Handler, MQTTMessageMovingAverage, MovingAverageCounter> {
public:
    MessageMovingAverageBase(MQTTHandler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* boxParent, QString mask,
                             std::shared_ptr<MovingAverageCounter> counter, MovingAverageView* view)
        : TopicCountingBase<Handler, MQTTMessageMovingAverage, MovingAverageCounter>(
              std::move(bpo), std::move(labels), boxParent, std::move(mask), std::move(counter),
              view ? view->movingAverageObject() : nullptr, failedCall(view)) {}

private:
    static std::function<void()> failedCall(MovingAverageView* view) {
        if (!view)
            return {};
        return [view] { view->childCalling(QStringLiteral("WMQActionError")); };
    }
};
