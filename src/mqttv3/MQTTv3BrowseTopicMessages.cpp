/*
 * Sets up and ends the MQTT 3 form of the shared browse worker and passes a lost connection on to
 * it.
 */
#include "mqttv3/MQTTv3BrowseTopicMessages.h"

MQTTv3BrowseTopicMessages::MQTTv3BrowseTopicMessages(ProfilePtr bpo, const OpenTopicAttributes& ota,
                                                     LanguageBundle::Ptr labels, TopicMessageView* myJP,
                                                     QObject* parent, ActionListener* actionParent)
    : BrowseTopicMessagesBase(std::move(bpo), ota, std::move(labels), myJP, parent, actionParent) {
    Logger::log(QStringLiteral("MQTTv3BrowseTopicMessages instantiated"));
}

MQTTv3BrowseTopicMessages::~MQTTv3BrowseTopicMessages() {
    finishBeforeDestruction();
}

// The cause goes to the log only; signalLostConnection() is told of the loss without it.
void MQTTv3BrowseTopicMessages::connectionLost(const QString& cause) {
    Logger::log(QStringLiteral("MQTTv3BrowseTopicMessages connectionLost: ") + cause);
    signalLostConnection();
}
