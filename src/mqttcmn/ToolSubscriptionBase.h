#pragma once

#include "mqtt/MQTTHandler.h"
#include "mqtt/MqttTimings.h"
#include "mqtt/StopFlag.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QStringList>

#include <atomic>
#include <utility>

// The run of an MQTT tool that only listens: connect, subscribe to its filters one after another, wait
// until stopped, disconnect normally. Every way the run can fail (cancelled password prompt, failed
// connect, refused subscription, lost connection) shows one box for the run and ends it; ended() then
// tells the tool whether it failed. Messages reach messageArrived() on the client's thread.
template <typename Handler> class ToolSubscriptionBase : public Handler, public mqtt::callback {
public:
    using Handler::Handler;

    void run() override {
        try {
            if (this->doConnect(*this)) {
                const auto client = this->getClient();
                for (const auto& [filter, qos] : subscriptions()) {
                    if (!running.isSet())
                        break;
                    const auto token = client->subscribe(filter.toStdString(), qos);
                    this->waitFor(token);
                    checkGranted(token, filter);
                }
                if (listenMs() >= 0)
                    running.sleep(listenMs());
                else
                    while (running.sleep(MqttTimings::DISCOVERY_POLL_MS)) {
                    }
            } else if (!this->stopRequested()) {
                failOnce(this->labels->getString(QStringLiteral("popup.cannotconnecttobrkr")));
            }
        } catch (const std::exception& e) {
            failOnce(QString::fromStdString(e.what()));
        }
        this->disconnectAndLog(this->className() + QStringLiteral(": run: "));
        ended(failed_.load());
    }

    void connection_lost(const std::string& cause) override {
        Logger::log(this->className() + QStringLiteral(": connectionLost: ") + QString::fromStdString(cause));
        if (running.isSet())
            failOnce(this->labels->getString(QStringLiteral("popup.bulkconnectionlost")));
    }
    void message_arrived(mqtt::const_message_ptr message) override { messageArrived(message); }
    void delivery_complete(mqtt::delivery_token_ptr) override {}

protected:
    // Filter and QoS, subscribed in this order.
    virtual QList<std::pair<QString, int>> subscriptions() const = 0;
    virtual void messageArrived(const mqtt::const_message_ptr& message) = 0;
    // On the worker's thread, after the disconnect.
    virtual void ended(bool failed) = 0;
    // How long to listen once subscribed; below 0: until stopped.
    virtual int listenMs() const { return -1; }

    void onStopRequested() override { running.clear(); }
    bool isRunning() const { return running.isSet(); }
    StopFlag& runningFlag() { return running; }

    // A refused filter comes back as a failure code (0x80 and above) in the acknowledgement.
    void checkGranted(const mqtt::token_ptr& token, const QString& filter) {
        int code = 0;
        try {
            code = grantedCode(token);
        } catch (const std::exception&) {
            return; // no acknowledgement details: taken as granted
        }
        if (code >= 0x80)
            throw std::runtime_error(
                this->labels->format(QStringLiteral("popup.subscriptionrefused"), {filter}).toStdString());
    }
    static int grantedCode(const mqtt::token_ptr& token) {
        const mqtt::subscribe_response response = token->get_subscribe_response();
        const auto& codes = response.get_reason_codes();
        return codes.empty() ? 0 : int(codes.front());
    }

    // The run's one box: the first failure is logged and shown, later ones only end the run.
    void failOnce(const QString& message) {
        running.clear();
        if (failed_.exchange(true))
            return;
        Logger::log(this->className() + QStringLiteral(": run: ") + message);
        this->showBox(message, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    }

private:
    StopFlag running;
    std::atomic<bool> failed_{false};
};
