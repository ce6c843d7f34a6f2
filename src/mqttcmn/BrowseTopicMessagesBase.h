#pragma once

#include "mqtt/GuiBatch.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTBrowseTopicMessages.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/MessagePacketId.h"
#include "mqtt/MqttTimings.h"
#include "mqtt/StopFlag.h"
#include "mqtt/TopicMessageView.h"
#include "objects/OpenTopicAttributes.h"
#include "objects/TolvexConstants.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/ActionListener.h"

#include <QDateTime>

#include <atomic>
#include <functional>

// The subscription of one open topic, the same for both protocol forms: connect, subscribe, report
// "WMQActionDone", turn every arriving message into a record for the topic view, check the connection
// every 300 ms and build it up again after a loss, disconnect when stopped. Client callbacks never
// block: they copy, hand over and return; a lost connection only wakes the worker's own thread, which
// tells the view at once, and again once it has subscribed anew.
template <typename Handler>
class BrowseTopicMessagesBase : public Handler, public MQTTBrowseTopicMessages, public mqtt::callback {
public:
    BrowseTopicMessagesBase(MQTTHandler::ProfilePtr bpo, const OpenTopicAttributes& ota, LanguageBundle::Ptr labels,
                            TopicMessageView* myJP, QObject* parent, ActionListener* actionParent)
        : Handler(std::move(bpo), std::move(labels), parent), ota(ota), myJP(myJP),
          viewGuard_(myJP ? myJP->topicViewObject() : nullptr), actionParent(actionParent),
          batch_(myJP ? myJP->topicViewObject() : nullptr,
                 [view = myJP](QList<std::shared_ptr<MyMqttMessage>>&& records) {
                     view->addTopicMessages(std::move(records));
                 }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void stopPlease() override { this->requestStop(); }
    const InquireTopicAtrributes& getITA() const override { return ita; }
    bool isWorking() const { return working.isSet(); }

    void run() override {
        log(QStringLiteral(" run()"));
        try {
            if (this->doConnect(*this)) {
                fillStatus();
                Logger::log(QStringLiteral("Topic String='") + ota.getTopicString() + QLatin1Char('\''));
                Logger::log(QStringLiteral("QoS='") + QString::number(ota.getQoS()) + QLatin1Char('\''));
                subscribe();
                const auto reasons = subToken->get_subscribe_response().get_reason_codes();
                if (!reasons.empty())
                    ita.setQoS(QString::number(int(reasons.front())));
                tellSubscribed();
                doIt();
            }
        } catch (const std::exception& e) {
            working.clear();
            this->reportError(QString::fromStdString(e.what()));
        }
        stopInflow();
        this->disconnectAndLog();
    }

    void doIt() {
        log(QStringLiteral(" doIt() top"));
        while (working.isSet()) {
            if (lost_.exchange(false) || !this->isConnected())
                reconnectToBrkr();
            working.sleep(MqttTimings::CONNECTION_CHECK_MS);
        }
        log(QStringLiteral(" doIt() bottom "));
    }

    void reconnectToBrkr() {
        log(QStringLiteral(" reconnectToBrkr()"));
        if (!lostSince_.isValid()) {
            lostSince_ = QDateTime::currentDateTime();
            tellView([since = lostSince_](TopicMessageView* view) { view->connectionLost(since); });
        }
        const auto old = this->getClient();
        if (old) {
            try {
                if (subToken)
                    old->unsubscribe(ota.getTopicString().toStdString());
            } catch (const std::exception&) { // the connection is gone anyway
            }
            try {
                old->disconnect();
            } catch (const std::exception&) {
            }
        }
        subToken.reset();
        this->setClient(nullptr);
        // A tab closed during the wait has no use for a new connection. A loss reported meanwhile is
        // the one being handled: it neither cuts the wait short nor drops the next connection.
        if (!working.sleepUnlessStopped(MqttTimings::reconnectDelayMs()))
            return;
        lost_ = false;
        try {
            if (this->doConnect(*this)) {
                subscribe();
                tellView([since = lostSince_, back = QDateTime::currentDateTime()](TopicMessageView* view) {
                    view->connectionRestored(since, back);
                });
                lostSince_ = QDateTime();
            }
        } catch (const std::exception& e) {
            const QString parentName = this->parent ? this->parent->objectName() : QStringLiteral("null");
            Logger::log(parentName + QStringLiteral(" : ") + this->className() + QStringLiteral(" : reconnect: ") +
                        QString::fromStdString(e.what()));
        }
    }

    // Client library callbacks (its threads).
    void connection_lost(const std::string& cause) override {
        try {
            connectionLost(QString::fromStdString(cause));
        } catch (const std::exception& e) {
            Logger::log(this->className() + QStringLiteral(" connectionLost: ") + QString::fromStdString(e.what()));
            this->reportError(this->labels->getString(QStringLiteral("popup.bulkconnectionlost")));
        }
    }

    void delivery_complete(mqtt::delivery_token_ptr) override {
        Logger::trace(this->className() + QStringLiteral(" deliveryComplete()"));
    }

    void message_arrived(mqtt::const_message_ptr message) override {
        try {
            messageArrived(*message);
        } catch (const std::exception& e) {
            Logger::log(this->className() + QStringLiteral(" messageArrived: ") + QString::fromStdString(e.what()));
            this->reportError(QString::fromStdString(e.what()), QStringLiteral("[C] "));
        }
    }

protected:
    virtual void connectionLost(const QString& cause) = 0;
    // The record's properties from the message's: MQTT 3 messages carry none.
    virtual void copyProperties(const mqtt::message& message, MyMqttMessage& record) const = 0;
    void onStopRequested() override { working.clear(); }

    // The worker's thread runs the reconnect; the caller only says that one is due.
    void signalLostConnection() {
        lost_ = true;
        working.wake();
    }

    void log(const QString& text) const { Logger::log(this->className() + text); }

private:
    void fillStatus() {
        const auto& labels = this->labels;
        const BrokerProfileObject& p = *this->bpo;
        ita.setCleanSession(
            labels->getString(p.cleanSession ? QStringLiteral("button.yes") : QStringLiteral("button.no")));
        ita.setClientId(this->clientId);
        ita.setQoS(QString::number(ota.getQoS()));
        ita.setTimeout(QString::number(p.timeout));
        ita.setTopicString(ota.getTopicString());
        ita.setURL(this->getBrokerURL());
        for (size_t i = 0; i < TolvexConstants::MQTT_VERSION_VALUES.size(); ++i) {
            if (TolvexConstants::MQTT_VERSION_VALUES[i] == p.mqttVersion) {
                ita.setMqttVersion(i == 0 ? labels->getString(QStringLiteral("lbl.default"))
                                          : QString::fromLatin1(TolvexConstants::MQTT_VERSION_STRING[i]));
                break;
            }
        }
    }

    // Before the DISCONNECT: the broker stops sending and the acknowledgements still being written go
    // out. The client library leaves the DISCONNECT out when it finds writes pending (a flood keeps it
    // writing acknowledgements), and the broker then sends the profile's last will.
    void stopInflow() {
        const auto c = this->getClient();
        if (!c || !subToken || !c->is_connected())
            return;
        try {
            const auto wait = std::chrono::seconds(std::min(this->connectionTimeoutSeconds(), 1));
            c->unsubscribe(ota.getTopicString().toStdString())->wait_for(wait);
        } catch (const std::exception& e) {
            log(QStringLiteral(" unsubscribe before disconnect: ") + QString::fromStdString(e.what()));
        }
    }

    void subscribe() {
        const auto c = this->getClient();
        subToken = c->subscribe(ota.getTopicString().toStdString(), ota.getQoS());
        this->waitFor(subToken);
        Logger::log(QStringLiteral("Subscribed to topic \"") + ota.getTopicString() + QLatin1Char('"'));
    }

    // Runs call with the view on the GUI thread while the view lives.
    void tellView(std::function<void(TopicMessageView*)> call) {
        if (!myJP || !viewGuard_)
            return;
        GuiThreadCall::post(GuiThreadCall::Guard(viewGuard_), [view = myJP, call = std::move(call)] { call(view); });
    }

    void tellSubscribed() {
        if (!actionParent)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard = viewGuard_, listener = actionParent, source = QPointer<QObject>(this)] {
                if (guard && source)
                    listener->actionPerformed(ActionEvent(source.data(), ActionEvent::ACTION_PERFORMED,
                                                          QString::fromLatin1(TolvexConstants::WMQActionDone)));
            },
            Qt::QueuedConnection);
    }

    void messageArrived(const mqtt::message& message) {
        static const QString method = QStringLiteral("messageArrived()");
        static const QString retainedText = QStringLiteral("msg.isRetained()=true");
        static const QString notRetainedText = QStringLiteral("msg.isRetained()=false");
        Logger::trace(this->className(), method, message.is_retained() ? retainedText : notRetainedText);
        if (!myJP || !working.isSet()) // a closed tab takes nothing more
            return;
        const std::string& payload = message.get_payload();
        // What deleting a retained message publishes: nothing to show.
        if (!message.is_retained() && message.get_qos() == 0 && payload.empty())
            return;
        const std::string& topic = message.get_topic();
        if (topic != lastTopicRaw_) { // consecutive messages of one topic share one text
            lastTopicRaw_ = topic;
            lastTopic_ = QString::fromUtf8(topic.data(), qsizetype(topic.size()));
        }
        auto record = std::make_shared<MyMqttMessage>(
            lastTopic_, QByteArray(payload.data(), qsizetype(payload.size())), message.get_qos(), message.is_retained(),
            MessagePacketId::of(message), message.is_duplicate(), this->bpo->timeZone, QDateTime::currentDateTimeUtc());
        copyProperties(message, *record);
        batch_.append(std::move(record));
    }

    OpenTopicAttributes ota;
    TopicMessageView* myJP;
    QPointer<QObject> viewGuard_;
    ActionListener* actionParent;
    StopFlag working;
    std::atomic<bool> lost_{false};
    // When the connection was found lost; invalid while it stands. The worker's thread only.
    QDateTime lostSince_;
    mqtt::token_ptr subToken;
    InquireTopicAtrributes ita;
    GuiBatch<std::shared_ptr<MyMqttMessage>> batch_;
    std::string lastTopicRaw_;
    QString lastTopic_;
};
