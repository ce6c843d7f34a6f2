#pragma once

#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTVisualizeMessageData.h"
#include "mqtt/VisualizeMessageDataView.h"
#include "mqttcmn/ToolSubscriptionBase.h"
#include "mqtttools/core/PayloadNumber.h"

#include <QDateTime>

// The data visualizer, the same for both protocol forms: subscribes to one topic with QoS 1 and hands
// the number of every payload that carries one to the window, in batches, stamped with its arrival
// time. A payload without a number is skipped; only its reason is traced, never the payload.
template <typename Handler>
class VisualizeMessageDataBase : public ToolSubscriptionBase<Handler>, public MQTTVisualizeMessageData {
public:
    using Point = VisualizeMessageDataView::Point;

    VisualizeMessageDataBase(MQTTHandler::ProfilePtr bpo, QString topicString, PayloadNumber::Kind kind,
                             QString fieldTag, LanguageBundle::Ptr labels, QObject* boxParent,
                             VisualizeMessageDataView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent),
          topicString(std::move(topicString)), kind_(kind), fieldTag(std::move(fieldTag)), view_(view),
          viewGuard_(view ? view->visualizeMessageDataObject() : nullptr),
          arrivals_(view ? view->visualizeMessageDataObject() : nullptr,
                    [view, topic = this->topicString](QList<Point>&& batch) {
                        view->childCallingUpdateChart(topic, batch);
                    }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {{topicString, 1}}; }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const mqtt::binary& payload = message->get_payload();
        const PayloadNumber::Result r =
            PayloadNumber::extract(kind_, QByteArray::fromRawData(payload.data(), qsizetype(payload.size())), fieldTag);
        if (r.value)
            arrivals_.append({now, *r.value});
        else if (Logger::isTracing())
            Logger::trace(this->className() + QStringLiteral(": no value: ") + r.problem);
    }

    void ended(bool failed) override {
        if (failed && view_)
            GuiThreadCall::post(viewGuard_, [v = view_] { v->childCalling(QStringLiteral("WMQActionError")); });
    }

private:
    QString topicString;
    PayloadNumber::Kind kind_;
    QString fieldTag;
    VisualizeMessageDataView* view_;
    GuiThreadCall::Guard viewGuard_;
    GuiBatch<Point> arrivals_;
};
