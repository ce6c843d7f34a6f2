/*
 * Runs one subscription on a worker thread and passes what arrives to a window in batches. The run
 * connects, subscribes and then idles on a stop flag, while the MQTT client delivers messages
 * through the callback on its own thread. That callback only queues topic and time, and the batch
 * handler calls the window for each entry. Stopping clears the flag, which lets the run disconnect
 * and then post its end to the window.
 */
#pragma once

#include "mqtt/DiscoverTopicsView.h"
#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTDiscoverTopics.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/MqttTimings.h"
#include "mqtt/StopFlag.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/handlers/Logger.h"

#include <QDateTime>

// Topic discovery, the same for both protocol forms: subscribe to a filter and report the topic of
// every arriving message until stopped. The window is told it is done in every case, also when the
// connect was cancelled at the password prompt, so it never stays busy.
template <typename Handler>
class DiscoverTopicsBase : public Handler, public MQTTDiscoverTopics, public mqtt::callback {
public:
    DiscoverTopicsBase(MQTTHandler::ProfilePtr bpo, const OpenTopicAttributes& ota, LanguageBundle::Ptr labels,
                       DiscoverTopicsView* window)
        : Handler(std::move(bpo), std::move(labels), window ? window->discoverTopicsObject() : nullptr), ota(ota),
          window_(window), windowGuard_(window ? window->discoverTopicsObject() : nullptr),
          arrivals_(window ? window->discoverTopicsObject() : nullptr,
                    [window](QList<QPair<QString, QDateTime>>&& batch) {
                        // One update per message, not per topic: three messages on one topic in a
                        // batch give three calls, each with its own time.
                        for (const auto& arrival : batch)
                            window->updateMsgCount(arrival.first, arrival.second);
                    }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }

    // A connect that returns false and an exception both skip the wait but still reach the
    // disconnect and the closing post.
    void run() override {
        try {
            if (this->doConnect(*this)) {
                const auto client = this->getClient();
                this->waitFor(client->subscribe(ota.getTopicString().toStdString(), ota.getQoS()));
                while (running.sleep(MqttTimings::DISCOVERY_POLL_MS)) {
                }
            }
        } catch (const std::exception& e) {
            running.clear();
            this->reportError(QString::fromStdString(e.what()));
        }
        this->disconnectAndLog(this->className() + QStringLiteral(": run: "));
        if (window_)
            GuiThreadCall::post(windowGuard_, [w = window_] { w->doneMsgWork(); });
    }

    // The payload is not read. The time is taken here, before queueing, so batching does not shift
    // it.
    void message_arrived(mqtt::const_message_ptr message) override {
        const std::string& topic = message->get_topic();
        arrivals_.append({QString::fromUtf8(topic.data(), qsizetype(topic.size())), QDateTime::currentDateTime()});
    }
    void delivery_complete(mqtt::delivery_token_ptr) override {}

protected:
    void onStopRequested() override { running.clear(); }

private:
    OpenTopicAttributes ota;
    DiscoverTopicsView* window_;
    GuiThreadCall::Guard windowGuard_;
    StopFlag running;
    GuiBatch<QPair<QString, QDateTime>> arrivals_;
};
