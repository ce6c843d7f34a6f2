#pragma once

#include "mqtt/GuardedListener.h"
#include "mqtt/MQTTHandler.h"
#include "utils/handlers/BulkProgressMonitor.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/ActionListener.h"

#include <mqtt/message.h>

#include <deque>
#include <exception>
#include <memory>

// The run every bulk publish worker shares (restore, import, duplicate, forward): connect once,
// publish item after item, report a failed item and go on, disconnect, stop the monitor. Items go out
// in order on the one connection; a window of deliveries of the same QoS may be under way at once,
// each confirmed (and counted on the monitor) in the order it was sent. The worker's thread runs it; the client
// library's callbacks only log (a lost connection is also shown). The end event reaches the listener on
// the GUI thread. A stop (stopPlease) before the connect has ended publishes nothing.
template <typename Handler> class BulkPublishWorker : public Handler, public mqtt::callback {
public:
    // Deliveries under way at once: the client library's in-flight limit and ours.
    static constexpr int WINDOW = 256;

    BulkProgressMonitor& getProgressMonitor() const { return *dpm; }
    void stopPlease() { this->requestStop(); }

    mqtt::connect_options getMqttConnectOptions() override {
        mqtt::connect_options options = Handler::getMqttConnectOptions();
        options.set_max_inflight(WINDOW);
        return options;
    }

    void connected(const std::string&) override { Logger::log(logName + QStringLiteral(" connectComplete: ")); }
    void connection_lost(const std::string& cause) override {
        const QString text = QString::fromStdString(cause);
        Logger::log(logName + QStringLiteral(" connectionLost: ") + text);
        this->showBox(QStringLiteral("[A] ") + text, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    }
    // Called on the client library's thread for every message: a log line here would hold up each delivery.
    void delivery_complete(mqtt::delivery_token_ptr) override {}
    void message_arrived(mqtt::const_message_ptr) override {
        Logger::log(logName + QStringLiteral(" messageArrived: "));
    }

protected:
    BulkPublishWorker(typename Handler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent, QString logName)
        : Handler(std::move(bpo), std::move(labels), parent), logName(std::move(logName)) {}

    void createMonitor(const char* titleKey, int total) {
        dpm = BulkProgressMonitor::create(this->parent.data(), this->labels->getString(QString::fromLatin1(titleKey)),
                                          total);
        dpm->start();
    }

    // Connect, publishItems(), disconnect, stop the monitor. A topic filter cannot be published to:
    // that is reported once and nothing is sent. A cancelled password prompt publishes nothing.
    template <typename Items> void bulkRun(const QString& topic, Items publishItems) {
        if (topic.contains(u'+') || topic.contains(u'#')) {
            this->reportError(this->labels->format(QStringLiteral("popup.wildcardtopic"), {topic}));
        } else {
            try {
                if (this->doConnect(*this) && !this->stopRequested()) {
                    publishItems();
                    while (!inFlight.empty())
                        confirmOldest();
                }
            } catch (const std::exception& e) {
                this->reportError(QString::fromUtf8(e.what()));
            }
            inFlight.clear();
        }
        this->disconnectAndLog();
        afterDisconnect();
        dpm->setStop();
    }

    // Publishes and waits for the delivery; false (after the error box) when the library failed.
    bool publishItem(const mqtt::message_ptr& message) {
        try {
            this->waitFor(this->getClient()->publish(message));
            return true;
        } catch (const std::exception& e) {
            this->reportError(QString::fromUtf8(e.what()));
            return false;
        }
    }

    // Sends without waiting; the monitor advances when the delivery is confirmed. A failure is
    // reported then (or at once when the library refuses the message), and the next item follows.
    void publishInOrder(const mqtt::message_ptr& message) {
        // Only deliveries of one QoS keep their order at the receiver while several are under way:
        // the ones before a change of QoS are confirmed first.
        if (message->get_qos() != windowQos)
            while (!inFlight.empty())
                confirmOldest();
        windowQos = message->get_qos();
        try {
            inFlight.push_back(this->getClient()->publish(message));
        } catch (const std::exception& e) {
            this->reportError(QString::fromUtf8(e.what()));
        }
        while (inFlight.size() >= size_t(WINDOW))
            confirmOldest();
    }

    void sendEnd(const GuardedListener& listener, const char* command) {
        listener.send(this, QString::fromLatin1(command));
    }

    virtual void afterDisconnect() {}

    void confirmOldest() {
        const mqtt::delivery_token_ptr token = inFlight.front();
        inFlight.pop_front();
        try {
            token->wait();
            dpm->updateTarget();
        } catch (const std::exception& e) {
            this->reportError(QString::fromUtf8(e.what()));
        }
    }

    std::deque<mqtt::delivery_token_ptr> inFlight;
    int windowQos = -1;

    std::unique_ptr<BulkProgressMonitor> dpm;
    QString logName;
};
