#pragma once

#include "mqtt/GuardedListener.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "mqttcmn/BulkPublishWindow.h"
#include "utils/handlers/BulkProgressMonitor.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/ActionListener.h"

#include <mqtt/message.h>

#include <exception>
#include <memory>
#include <optional>

// The run every bulk publish worker shares (restore, import, duplicate, forward): connect once,
// publish item after item, disconnect, stop the monitor. Items go out in order on the one connection
// of the worker's client; a window of deliveries of the same QoS may be under way at once, each
// confirmed (and counted on the monitor) in the order it was sent.
// A refused item is reported and the next follows; a lost connection ends the run. When not every
// message was delivered, one box at the end says how many were and why. The connect itself (profile
// options, TLS material, password prompt) is the worker base's. The end event reaches the listener on the
// GUI thread; a stop (stopPlease) before the connect has ended publishes nothing.
template <typename Handler> class BulkPublishWorker : public Handler, public mqtt::callback {
public:
    // Deliveries under way at once with MQTT 3.x, whose client cannot learn the broker's limit and
    // whose messages beyond it a broker may drop unseen (a common default limit is 20).
    static constexpr int MQTT3_WINDOW = 20;
    // The most with MQTT 5, below the broker's Receive Maximum: the messages the client library lets
    // wait for its sending thread (its default buffer of 100), so that it never refuses one.
    static constexpr int MAX_WINDOW = 100;

    BulkProgressMonitor& getProgressMonitor() const { return *dpm; }
    void stopPlease() { this->requestStop(); }
    // What the last run delivered, refused and left unconfirmed.
    BulkPublishWindow::Counts getCounts() const { return counts_; }
    // The deliveries the last run had under way at most.
    int getWindow() const { return windowSize_; }
    // Items of the last run that could not be published and were left out.
    int getSkipped() const { return skipped_; }

    void connected(const std::string&) override { Logger::log(logName_ + QStringLiteral(" connectComplete: ")); }
    void connection_lost(const std::string& cause) override {
        Logger::log(logName_ + QStringLiteral(" connectionLost: ") + QString::fromStdString(cause));
    }

protected:
    BulkPublishWorker(typename Handler::ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent, QString logName)
        : Handler(std::move(bpo), std::move(labels), parent), logName_(std::move(logName)) {}

    void createMonitor(const char* titleKey, int total) {
        dpm = BulkProgressMonitor::create(this->parent.data(), this->labels->getString(QString::fromLatin1(titleKey)),
                                          total);
        dpm->start();
    }

    mqtt::connect_options getMqttConnectOptions() override {
        mqtt::connect_options options = Handler::getMqttConnectOptions();
        options.set_max_inflight(MAX_WINDOW);
        return options;
    }
    void connectAccepted(const mqtt::token& token) override { receiveMaximum_ = this->receiveMaximum(token); }

    // Connect, publishItems(), confirm what is under way, disconnect, stop the monitor. A topic
    // filter cannot be published to: that is reported once and nothing is sent. A cancelled password
    // prompt publishes nothing. planned: the messages the run should deliver (-1: those handed over).
    template <typename Items> void bulkRun(const QString& topic, int planned, Items publishItems) {
        counts_ = {};
        skipped_ = 0;
        if (TopicFilterCheck::hasWildcard(topic)) {
            this->reportError(this->labels->format(QStringLiteral("popup.wildcardtopic"), {topic}));
        } else {
            try {
                if (this->doConnect(*this) && !this->stopRequested())
                    publishAll(publishItems);
            } catch (const std::exception& e) {
                this->reportError(QString::fromUtf8(e.what()));
            }
            if (window_)
                reportOutcome(planned);
            window_.reset();
            client.reset();
        }
        this->disconnectAndLog();
        afterDisconnect();
        dpm->setStop();
    }

    // Deliveries under way at once on the connection made by doConnect: with MQTT 5 the broker's Receive
    // Maximum (at most MAX_WINDOW), with MQTT 3.x MQTT3_WINDOW.
    int deliveryWindow() const {
        if (!receiveMaximum_)
            return MQTT3_WINDOW;
        return *receiveMaximum_ > 0 ? qMin(*receiveMaximum_, int(MAX_WINDOW)) : int(MAX_WINDOW);
    }

    // Hands the message to the window; false when the run cannot go on (lost connection, stop).
    bool publishInOrder(const mqtt::message_ptr& message) { return !this->stopRequested() && window_->send(message); }
    // Waits for every delivery under way; false when the run cannot go on.
    bool confirmAll() { return window_->flush(); }
    int failedSoFar() const { return window_->counts().failed; }
    // An item that cannot be published is left out and counted apart; the run goes on.
    void skipItem() { ++skipped_; }
    // What the worker adds to the run's final box; with a text the box is shown even when every
    // message handed over was delivered.
    virtual QString outcomeNote() const { return {}; }
    // Import counts files on its monitor, the others messages.
    void setMonitorCountsMessages(bool perMessage) { monitorCountsMessages_ = perMessage; }

    void sendEnd(const GuardedListener& listener, const char* command) {
        listener.send(this, QString::fromLatin1(command));
    }

    virtual void afterDisconnect() {}

    std::unique_ptr<BulkProgressMonitor> dpm;
    QString logName_;

private:
    template <typename Items> void publishAll(Items& publishItems) {
        windowSize_ = deliveryWindow();
        client = this->getClient();
        window_ = std::make_unique<BulkPublishWindow>(
            *client, windowSize_, std::chrono::seconds(this->connectionTimeoutSeconds()),
            [this](const QString& reason) { this->reportError(reason); },
            [this] {
                if (monitorCountsMessages_)
                    dpm->updateTarget();
            });
        publishItems();
        window_->flush();
        counts_ = window_->counts();
    }

    // One box when not every message was delivered or the worker has a note: why the run ended early,
    // the count and the note.
    void reportOutcome(int planned) {
        counts_ = window_->counts();
        const int handed = counts_.delivered + counts_.failed + counts_.unconfirmed;
        const int total = qMax(planned - skipped_, handed);
        const QString note = outcomeNote();
        if (counts_.delivered == total && note.isEmpty())
            return;
        QStringList parts;
        if (window_->endReason() == BulkPublishWindow::End::ConnectionLost)
            parts << this->labels->getString(QStringLiteral("popup.bulkconnectionlost"));
        else if (window_->endReason() == BulkPublishWindow::End::NoAcknowledgement)
            parts << this->labels->format(QStringLiteral("popup.bulknoacknowledgement"),
                                          {QString::number(this->connectionTimeoutSeconds())});
        if (counts_.delivered != total)
            parts << this->labels->format(QStringLiteral("popup.bulkpublishincomplete"),
                                          {QString::number(counts_.delivered), QString::number(total),
                                           QString::number(counts_.failed),
                                           QString::number(total - counts_.delivered - counts_.failed)});
        if (!note.isEmpty())
            parts << note;
        this->reportError(parts.join(u' '));
    }

    // The client the window publishes on, held while the window lives.
    std::shared_ptr<mqtt::async_client> client;
    std::unique_ptr<BulkPublishWindow> window_;
    BulkPublishWindow::Counts counts_;
    int windowSize_ = 0;
    int skipped_ = 0;
    // The broker's Receive Maximum of the last connect; see MQTTHandler::receiveMaximum.
    std::optional<int> receiveMaximum_;
    bool monitorCountsMessages_ = true;
};
