#pragma once

#include "mqtt/MQTTVisualMessageCount.h"
#include "mqtt/VisualMessageCountView.h"
#include "mqttcmn/TopicCountingBase.h"
#include "mqtttools/core/MessageCountIntervals.h"

// The message count worker: the filter's arrivals counted by topic into the run's intervals, which the
// window ends on its own timer.
template <typename Handler>
class VisualMessageCountBase : public TopicCountingBase<Handler, MQTTVisualMessageCount, MessageCountIntervals> {
public:
    VisualMessageCountBase(MQTTHandler::ProfilePtr bpo, QString mask, std::shared_ptr<MessageCountIntervals> counts,
                           LanguageBundle::Ptr labels, QObject* boxParent, VisualMessageCountView* view)
        : TopicCountingBase<Handler, MQTTVisualMessageCount, MessageCountIntervals>(
              std::move(bpo), std::move(labels), boxParent, std::move(mask), std::move(counts),
              view ? view->visualMessageCountObject() : nullptr, failedCall(view)) {}

private:
    static std::function<void()> failedCall(VisualMessageCountView* view) {
        if (!view)
            return {};
        return [view] { view->childCalling(QStringLiteral("WMQActionError")); };
    }
};
