#pragma once

#include "mqtt/BrokerStatusView.h"
#include "mqtt/DiscoverTopicsView.h"
#include "mqtt/FindRetainedView.h"
#include "mqtt/MQTTBrokerStatusMonitor.h"
#include "mqtt/MQTTBrowseTopicMessages.h"
#include "mqtt/MQTTDiscoverTopics.h"
#include "mqtt/MQTTDuplicateTopicMessages.h"
#include "mqtt/MQTTFindRetainedMessages.h"
#include "mqtt/MQTTForwardTopicMessages.h"
#include "mqtt/MQTTImportFilesforTopic.h"
#include "mqtt/MQTTMessageMovingAverage.h"
#include "mqtt/MQTTPingSubscriber.h"
#include "mqtt/MQTTPublishServer.h"
#include "mqtt/MQTTRestoreTopic.h"
#include "mqtt/MQTTSubscribeServer.h"
#include "mqtt/MQTTVisualMessageCount.h"
#include "mqtt/MQTTVisualizeMessageData.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/MovingAverageView.h"
#include "mqtt/MqttOutcome.h"
#include "mqtt/PingView.h"
#include "mqtt/PublishServerJob.h"
#include "mqtt/PublishServerView.h"
#include "mqtt/SubscribeServerView.h"
#include "mqtt/TopicMessageView.h"
#include "mqtt/VisualMessageCountView.h"
#include "mqtt/VisualizeMessageDataView.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "mqtttools/core/MessageCountIntervals.h"
#include "mqtttools/core/MovingAverageCounter.h"
#include "mqtttools/core/PayloadNumber.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"
#include "utils/objects/ImportFileOptions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

// The one road from a window to an MQTT worker: makes the MQTT 3 twin for a profile of version 3 or 4
// (3.1 / 3.1.1) and the MQTT 5 twin otherwise, so no window knows the protocol forms. GUI thread only.
//
// Thread workers (browse ... forward) are started at once and delete themselves when their thread has
// ended; the handle reaches them while they exist. The end event set with onEnd() then runs on the
// GUI thread while its receiver lives, after the worker's own end event (WMQActionDone and the like).
// One-call workers (publish, deleteRetained, testBroker) run one asynchronous call: its outcome
// reaches done on the GUI thread while the receiver lives; false when it could not start.
// Boxes and progress windows of a worker belong to window, which is never the worker's Qt parent.
// Built in mqtt/factory/, the one folder above the protocol forms.
class MQTTWorkerFactory {
public:
    using ProfilePtr = std::shared_ptr<BrokerProfileObject>;
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    MQTTWorkerFactory(ProfilePtr profile, LanguageBundle::Ptr labels, QObject* window);
    // Works on a copy: the profile as it is when the command starts.
    MQTTWorkerFactory(const BrokerProfileObject& profile, LanguageBundle::Ptr labels, QObject* window);

    // True when the profile's version picks the MQTT 3 twin.
    static bool usesMqtt3(const BrokerProfileObject& profile);

    // ended runs on the GUI thread, while receiver lives, once the thread of each worker this factory
    // starts afterwards has ended.
    MQTTWorkerFactory& onEnd(QObject* receiver, std::function<void()> ended);

    // The subscription of a topic tab; subscribed hears "WMQActionDone".
    MQTTWorker<MQTTBrowseTopicMessages> browse(const OpenTopicAttributes& ota, TopicMessageView* view,
                                               ActionListener* subscribed) const;
    // Reports every topic arriving on ota's filter to view (whose object also owns the boxes).
    MQTTWorker<MQTTDiscoverTopics> discover(const OpenTopicAttributes& ota, DiscoverTopicsView* view) const;
    // The broker status monitor: the broker's $SYS statistics to view until stopped.
    MQTTWorker<MQTTBrokerStatusMonitor> brokerStatus(BrokerStatusView* view) const;
    // The topics holding a retained message under filters, to view; until stopped, or for listenMs once
    // subscribed (0 and above).
    MQTTWorker<MQTTFindRetainedMessages> findRetained(const QStringList& filters, int qos, int listenMs,
                                                      FindRetainedView* view) const;
    // A ping run: connect, the chosen message tests, disconnect, each timed, to view.
    MQTTWorker<MQTTPingSubscriber> ping(const PingRequest& request, PingView* view) const;
    // The subscribe server: every message arriving on ota's topic or filter to view, until stopped.
    MQTTWorker<MQTTSubscribeServer> subscribeServer(const OpenTopicAttributes& ota, SubscribeServerView* view) const;
    // The moving average: counts every message on mask into counter until stopped; view hears a failure.
    MQTTWorker<MQTTMessageMovingAverage>
    movingAverage(const QString& mask, std::shared_ptr<MovingAverageCounter> counter, MovingAverageView* view) const;
    // The message count chart: every arrival on mask counted by topic into counts, until stopped.
    MQTTWorker<MQTTVisualMessageCount> visualCount(const QString& mask, std::shared_ptr<MessageCountIntervals> counts,
                                                   VisualMessageCountView* view) const;
    // The data chart: the number of every payload on topic (kind, field or tag) to view, until stopped.
    MQTTWorker<MQTTVisualizeMessageData> visualizeData(const QString& topic, PayloadNumber::Kind kind,
                                                       const QString& fieldTag, VisualizeMessageDataView* view) const;
    // The bulk publishers; done hears their end event (WMQActionRestoreQueueDone, WMQActionImportMessagesDone,
    // MQDuplicateMessages, MQForwardMessages).
    MQTTWorker<MQTTRestoreTopic> restore(const OpenTopicAttributes& ota, const QString& backupFile,
                                         ActionListener* done) const;
    MQTTWorker<MQTTImportFilesforTopic> importFiles(const OpenTopicAttributes& ota, const QStringList& files,
                                                    const ImportFileOptions& options, ActionListener* done) const;
    // Each message to its own topic.
    MQTTWorker<MQTTDuplicateTopicMessages> duplicate(const OpenTopicAttributes& ota, const Messages& messages,
                                                     ActionListener* done) const;
    // Every message to topic.
    MQTTWorker<MQTTForwardTopicMessages> forward(const QString& topic, const Messages& messages,
                                                 ActionListener* done) const;

    // One thread of a publish-server run; view hears its total refreshes and its end.
    MQTTWorker<MQTTPublishServer> publishServer(const PublishServerJob& job, PublishServerView* view) const;

    bool publish(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header, const QByteArray& payload,
                 QObject* receiver, MqttOutcome::Callback done) const;
    // Each message with its own QoS and retained flag; when ota's topic is a filter, to its own topic.
    bool publish(const OpenTopicAttributes& ota, const Messages& messages, QObject* receiver,
                 MqttOutcome::Callback done) const;
    bool deleteRetained(const QStringList& topics, QObject* receiver, MqttOutcome::Callback done) const;
    // Connects, disconnects and says how it went in a box.
    bool testBroker(QObject* receiver, MqttOutcome::Callback done) const;

private:
    template <typename Kind, typename V3, typename V5, typename Make> MQTTWorker<Kind> startTwin(Make make) const;
    template <typename Kind> MQTTWorker<Kind> launch(Kind* kind, QThread* thread) const;
    template <typename V3, typename V5, typename Call> bool runOnce(Call call) const;

    ProfilePtr profile_;
    LanguageBundle::Ptr labels_;
    QPointer<QObject> window_;
    QPointer<QObject> endReceiver_;
    std::function<void()> ended_;
};
