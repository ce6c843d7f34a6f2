#pragma once

#include "mqtt/MQTTHandler.h"
#include "mqtt/MQTTPingPublisher.h"
#include "mqtt/StopFlag.h"
#include "mqttcmn/BulkPublishWindow.h"
#include "mqtttools/core/PingTests.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <atomic>
#include <chrono>
#include <memory>

// When the publisher of a ping test made its first publish (monotonic nanoseconds, 0 before); shared
// with the subscriber, which counts no message of the test before it.
struct PingStart {
    std::atomic<qint64> ns{0};
    static qint64 now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// The publisher of one ping test, the same for both protocol forms: connects, publishes the test's
// messages through the bounded bulk road with one delivery under way (QoS 0: the road's small window),
// disconnects. The first failure of the run is shown once; a stop is seen before the next message.
template <typename Handler> class PingPublisherBase : public Handler, public MQTTPingPublisher, public mqtt::callback {
public:
    PingPublisherBase(MQTTHandler::ProfilePtr bpo, OpenTopicAttributes ota, int msgCount, int requiredMsgSize,
                      LanguageBundle::Ptr labels, QObject* boxParent, std::shared_ptr<PingStart> started,
                      QString subscriberId)
        : Handler(std::move(bpo), std::move(labels), boxParent), ota(std::move(ota)), msgCount(msgCount),
          requiredMsgSize(requiredMsgSize), started_(std::move(started)), subscriberId_(std::move(subscriberId)),
          startTime(PingStart::now()) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }
    void interrupt() override { this->requestStop(); }
    double getStartTime() const override { return double(startTime.load()); }
    // A failure ended the publishing (its box is shown).
    bool hasFailed() const { return failed_.load(); }

    // The publisher needs an id other than its subscriber's, or the broker drops the subscriber for it:
    // a profile may add no number to its id, and a long id loses the number to the 23 characters.
    void createClientId() override {
        Handler::createClientId();
        if (this->clientId == subscriberId_)
            this->clientId = this->clientId.left(19) + QStringLiteral("_pub");
    }

    void run() override {
        try {
            if (this->doConnect(*this))
                publishSimpleData();
        } catch (const mqtt::exception& e) {
            failOnce(QString::fromStdString(e.what()), QStringLiteral("Error: "));
        } catch (const std::exception& e) {
            failOnce(QString::fromStdString(e.what()), QStringLiteral("run: "));
        }
        this->disconnectAndLog(this->className() + QStringLiteral(": "));
    }

    bool publishSimpleData() {
        const QByteArray payload = PingTests::payload(requiredMsgSize);
        const auto client = this->getClient();
        BulkPublishWindow window(
            *client, 1, std::chrono::seconds(this->connectionTimeoutSeconds()),
            [this](const QString& reason) { failOnce(reason, QStringLiteral("MqttException: "), false); }, [] {});
        const auto message = mqtt::make_message(ota.getTopicString().toStdString(), payload.constData(),
                                                size_t(payload.size()), ota.getQoS(), ota.isRetained());
        startTime.store(PingStart::now());
        started_->ns.store(startTime.load());
        for (int j = 0; j < msgCount && running.isSet(); ++j)
            if (!window.send(message))
                break;
        if (running.isSet())
            window.flush();
        if (window.endReason() == BulkPublishWindow::End::ConnectionLost)
            failOnce(this->labels->getString(QStringLiteral("popup.bulkconnectionlost")), QStringLiteral("Error: "));
        else if (window.endReason() == BulkPublishWindow::End::NoAcknowledgement)
            failOnce(this->labels->format(QStringLiteral("popup.bulknoacknowledgement"),
                                          {QString::number(this->connectionTimeoutSeconds())}),
                     QStringLiteral("Error: "));
        return true;
    }

    void connection_lost(const std::string& cause) override {
        Logger::log(this->className() + QStringLiteral(": connectionLost: ") + QString::fromStdString(cause));
        if (running.isSet())
            failOnce(this->labels->getString(QStringLiteral("popup.bulkconnectionlost")), QString());
    }
    void message_arrived(mqtt::const_message_ptr) override {}
    void delivery_complete(mqtt::delivery_token_ptr) override {}

protected:
    void onStopRequested() override { running.clear(); }

private:
    // A refused message (stop false) is shown too but the test goes on with the next one.
    void failOnce(const QString& message, const QString& logPrefix, bool stop = true) {
        if (stop)
            running.clear();
        if (failed_.exchange(true))
            return;
        Logger::log(this->className() + QStringLiteral(": ") + logPrefix + message);
        this->showBox(message, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    }

    OpenTopicAttributes ota;
    int msgCount;
    int requiredMsgSize;
    std::shared_ptr<PingStart> started_;
    QString subscriberId_;
    std::atomic<qint64> startTime;
    StopFlag running;
    std::atomic<bool> failed_{false};
};
