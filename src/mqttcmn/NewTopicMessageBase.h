/*
 * Publishes messages typed or pasted by the user, each call with its own connect and disconnect.
 * Single messages go through publishOne(), lists through publishRecord() over one shared
 * connection, and both wait for a publish before going on. The async forms hand the same work to
 * startAsync() as a job. Protocol differences are left to the Handler base and to the prepare()
 * and connectionLost() overrides.
 */
#pragma once

#include "mqtt/MQTTHandler.h"
#include "mqtt/MQTTNewTopicMessage.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "utils/handlers/Logger.h"

// Publishing single messages, the same for both protocol forms. No MQTT 5 properties are set on an
// outgoing message. insertMessage runs on the caller's thread (every wait bounded), the async forms on
// the worker's own thread.
template <typename Handler>
class NewTopicMessageBase : public Handler, public MQTTNewTopicMessage, public mqtt::callback {
public:
    using Handler::Handler;

    // The topic comes from ota, but QoS and the retained flag come from the header. The overload
    // without a header takes all three from ota.
    bool insertMessage(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                       const QString& text) override {
        return publishOne(ota, text.toUtf8(), header.getQoS(), header.isRetained());
    }
    bool insertMessage(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                       const QByteArray& payload) override {
        return publishOne(ota, payload, header.getQoS(), header.isRetained());
    }
    bool insertMessage(const OpenTopicAttributes& ota, const QString& text) override {
        return publishOne(ota, text.toUtf8(), ota.getQoS(), ota.isRetained());
    }
    // True means that the connection was made and the list was worked through. Single messages
    // that were refused or failed are told through reportError() and do not change the result.
    bool insertMessage(const OpenTopicAttributes& ota, const QList<std::shared_ptr<MyMqttMessage>>& messages) override {
        bool result = false;
        try {
            if (this->doConnect(*this)) {
                // Pasted into a tab opened on a filter, each message goes back to its own topic.
                if (TopicFilterCheck::hasWildcard(ota.getTopicString())) {
                    // A list copied from "a/#" with messages of "a/1" and "a/2" is published to
                    // "a/1" and "a/2". The topic is checked for each record, so a refused one is
                    // skipped and the others still go out.
                    for (const auto& record : messages) {
                        OpenTopicAttributes own = ota;
                        own.setTopicString(record->getTopicString());
                        if (acceptsTopic(own))
                            publishRecord(own, *record);
                    }
                } else if (acceptsTopic(ota)) {
                    for (const auto& record : messages)
                        publishRecord(ota, *record);
                }
                result = true;
            }
        } catch (const std::exception& e) {
            this->reportError(QString::fromStdString(e.what()));
        }
        // Reached on every path, also when connecting failed or an exception was caught.
        this->disconnectAndLog();
        return result;
    }

    bool insertMessageAsync(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                            const QByteArray& payload, QObject* receiver, MqttOutcome::Callback done) override {
        // The job runs later on another thread, when the caller's references may be gone. It
        // therefore holds copies of topic, payload and the two header values.
        return this->startAsync(
            receiver,
            [this, ota, qos = header.getQoS(), retained = header.isRetained(), payload] {
                return publishOne(ota, payload, qos, retained);
            },
            std::move(done));
    }
    bool insertMessageAsync(const OpenTopicAttributes& ota, const QList<std::shared_ptr<MyMqttMessage>>& messages,
                            QObject* receiver, MqttOutcome::Callback done) override {
        // The copied list shares its message objects with the caller: the shared pointers keep
        // them alive until the job is done, but a change to a message would be seen by both
        // threads.
        return this->startAsync(
            receiver, [this, ota, messages] { return insertMessage(ota, messages); }, std::move(done));
    }

    void connection_lost(const std::string& cause) override { connectionLost(QString::fromStdString(cause)); }
    void delivery_complete(mqtt::delivery_token_ptr) override {
        Logger::trace(this->className() + QStringLiteral(" deliveryComplete: "));
    }
    void message_arrived(mqtt::const_message_ptr) override {
        Logger::trace(this->className() + QStringLiteral(" messageArrived: "));
    }

protected:
    void run() override { this->runAsyncJob(); }
    virtual void connectionLost(const QString& cause) = 0;
    // A last touch of the form on an outgoing message.
    virtual void prepare(mqtt::message& message, const MyMqttMessage& record) = 0;

private:
    bool publishOne(const OpenTopicAttributes& ota, const QByteArray& payload, int qos, bool retained) {
        bool result = false;
        try {
            if (this->doConnect(*this)) {
                // From here on the result speaks for the connection. An MQTT error while
                // publishing is caught by the inner handler and leaves it true; any other
                // exception reaches the outer one and makes it false.
                result = true;
                try {
                    const auto client = this->getClient();
                    if (acceptsTopic(ota))
                        this->waitFor(client->publish(ota.getTopicString().toStdString(), payload.constData(),
                                                      size_t(payload.size()), qos, retained));
                } catch (const mqtt::exception& e) {
                    this->reportError(QString::fromStdString(e.what()));
                }
            }
        } catch (const std::exception& e) {
            result = false;
            this->reportError(QString::fromStdString(e.what()));
        }
        this->disconnectAndLog();
        return result;
    }

    // A topic name may not hold wildcards. The client library sends such a publish anyway and the broker
    // drops the connection, so nothing would arrive and, at best, a box without a reason would show.
    bool acceptsTopic(const OpenTopicAttributes& ota) {
        const QString& topic = ota.getTopicString();
        if (!TopicFilterCheck::hasWildcard(topic))
            return true;
        this->reportError(QStringLiteral("Cannot publish to ") + topic +
                          QStringLiteral(": a topic name may not hold the wildcards + or #"));
        return false;
    }

    // Sends one record of a list with the record's own QoS and retained flag; just the topic is
    // taken from ota. An MQTT error is caught here so that the loop in insertMessage() goes on
    // with the next record, while other exceptions end the list.
    void publishRecord(const OpenTopicAttributes& ota, const MyMqttMessage& record) {
        try {
            // The size is passed explicitly because a payload may contain zero bytes, which would
            // cut it short as a C string.
            auto message = mqtt::make_message(ota.getTopicString().toStdString(), record.getPayload().constData(),
                                              size_t(record.getPayload().size()), record.getQoS(), record.isRetained());
            // Must come before the publish, as later changes could miss the message already handed
            // to the client.
            prepare(*message, record);
            // Waiting here for each message keeps the list order and lets an error be reported for
            // the record that caused it.
            this->waitFor(this->getClient()->publish(message));
        } catch (const mqtt::exception& e) {
            this->reportError(QString::fromStdString(e.what()));
        }
    }
};
