#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "mqttcmn/BulkPublishWorker.h"
#include "objects/OpenTopicAttributes.h"

#include <QList>

// Publishes copies of the selected messages, each with its own payload, QoS and retained flag, to one
// topic: the view's own (duplicate) or another one (forward). A copy is a new message: the client
// gives it its packet id, and its duplicate flag is clear.
template <typename Handler, typename Interface>
class CopyTopicMessagesBase : public BulkPublishWorker<Handler>, public Interface {
public:
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    ~CopyTopicMessagesBase() override { this->finishBeforeDestruction(); }

    // Before start(); the end event reaches it on the GUI thread.
    void setCallBackListener(ActionListener* listener) override { al = GuardedListener(listener, this->parent.data()); }
    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    const OpenTopicAttributes& getTopic() const { return ota; }

protected:
    CopyTopicMessagesBase(typename Handler::ProfilePtr bpo, OpenTopicAttributes ota, Messages mqttMsgs,
                          LanguageBundle::Ptr labels, QObject* parent, QString logName, const char* titleKey,
                          const char* endCommand)
        : BulkPublishWorker<Handler>(std::move(bpo), std::move(labels), parent, std::move(logName)),
          ota(std::move(ota)), mqttMsgs(std::move(mqttMsgs)), endCommand_(endCommand) {
        this->createMonitor(titleKey, int(this->mqttMsgs.size()));
    }

    void run() override {
        // A duplicate in a tab opened on a filter goes to each message's own topic.
        const QString& topic = ota.getTopicString();
        const bool ownTopics = toOwnTopics_ && TopicFilterCheck::hasWildcard(topic);
        this->bulkRun(ownTopics ? QString() : topic, int(mqttMsgs.size()), [this, ownTopics] {
            const std::string fixed = ota.getTopicString().toStdString();
            for (qsizetype i = 0; i < mqttMsgs.size(); ++i) {
                const MyMqttMessage& item = *mqttMsgs[i];
                auto copy = mqtt::make_message(ownTopics ? item.getTopicString().toStdString() : fixed,
                                               item.getPayload().constData(), size_t(item.getPayload().size()),
                                               item.getQoS(), item.isRetained());
                if (!this->publishInOrder(copy))
                    return;
            }
        });
        this->sendEnd(al, endCommand_);
    }

    OpenTopicAttributes ota;
    Messages mqttMsgs;
    // Set by the duplicate forms: their copies belong to the messages' own topics.
    bool toOwnTopics_ = false;
    GuardedListener al;
    const char* endCommand_;
};
