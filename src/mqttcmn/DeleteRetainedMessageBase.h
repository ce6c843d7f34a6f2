#pragma once

#include "mqtt/MQTTDeleteRetainedMessage.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/MqttTimings.h"
#include "mqtt/StopFlag.h"
#include "utils/handlers/Logger.h"

// Retained-message deletion, the same for both protocol forms: publishing an empty retained QoS 0
// message to a topic removes the broker's retained message there. connect() and the deletions run on
// the caller's thread (bounded waits); the worker's own thread only waits for its stop flag and then
// disconnects. deleteRetainedMessagesAsync does all of it on the worker's own thread instead.
template <typename Handler>
class DeleteRetainedMessageBase : public Handler, public MQTTDeleteRetainedMessage, public mqtt::callback {
public:
    using Handler::Handler;

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void stopPlease() override { this->requestStop(); }

    bool deleteRetainedMessagesAsync(const QStringList& topics, QObject* receiver,
                                     MqttOutcome::Callback done) override {
        return this->startAsync(
            receiver,
            [this, topics] {
                if (!connect())
                    return false;
                for (const QString& topic : topics) {
                    if (this->stopRequested())
                        break;
                    deleteRetainedMessage(topic);
                }
                this->disconnectAndLog(QString(), MqttTimings::DELETION_BOX_SECONDS);
                return true;
            },
            std::move(done));
    }

    bool connect() override {
        Logger::log(QString());
        try {
            return this->doConnect(*this);
        } catch (const std::exception& e) {
            this->reportError(QString::fromStdString(e.what()), QString(), MqttTimings::DELETION_BOX_SECONDS);
            return false;
        }
    }

    void deleteRetainedMessage(const QString& topic) override {
        Logger::trace(QString());
        const auto client = this->getClient();
        if (!client) {
            Logger::log(QStringLiteral("Error: client is null"));
            return;
        }
        if (topic.isNull()) {
            Logger::log(QStringLiteral("Error: topicString is null"));
            return;
        }
        try {
            this->waitFor(client->publish(topic.toStdString(), "", 0, 0, true));
        } catch (const std::exception& e) {
            this->reportError(QString::fromStdString(e.what()), QString(), MqttTimings::DELETION_BOX_SECONDS);
        }
    }

    void run() override {
        if (this->hasAsyncJob()) {
            this->runAsyncJob();
            return;
        }
        Logger::log(QString());
        while (working.sleep(MqttTimings::DELETION_POLL_MS)) {
        }
        this->disconnectAndLog(QString(), MqttTimings::DELETION_BOX_SECONDS);
    }

    void delivery_complete(mqtt::delivery_token_ptr) override {
        Logger::trace(this->className() + QStringLiteral(" deliveryComplete: "));
    }
    void message_arrived(mqtt::const_message_ptr) override {
        Logger::trace(this->className() + QStringLiteral(" messageArrived: "));
    }

protected:
    void onStopRequested() override { working.clear(); }

    StopFlag working;
};
