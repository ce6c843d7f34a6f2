/*
 * Ties the shared topic discovery to the MQTT 5 handler; a lost connection is logged here and
 * nothing else is done.
 */
#pragma once

#include "mqttcmn/DiscoverTopicsBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Topic discovery over MQTT 5.
class MQTTv5DiscoverTopics final : public DiscoverTopicsBase<MQTTv5Handler> {
public:
    using DiscoverTopicsBase::DiscoverTopicsBase;
    // Called before the base destructor, where this class's overrides no longer apply.
    ~MQTTv5DiscoverTopics() override { finishBeforeDestruction(); }

    void connection_lost(const std::string& cause) override {
        Logger::log(QStringLiteral("MQTTv5DiscoverTopics disconnected: ") + QString::fromStdString(cause));
    }

protected:
    QString className() const override { return QStringLiteral("MQTTv5DiscoverTopics"); }
};
