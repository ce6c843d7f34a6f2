/*
 * Runs the shared discovery template on MQTTv3Handler, with the base's constructors taken over
 * unchanged.
 */
#pragma once

#include "mqttcmn/DiscoverTopicsBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Topic discovery over MQTT 3.1 / 3.1.1.
class MQTTv3DiscoverTopics final : public DiscoverTopicsBase<MQTTv3Handler> {
public:
    using DiscoverTopicsBase::DiscoverTopicsBase;
    ~MQTTv3DiscoverTopics() override { finishBeforeDestruction(); }

    // A lost connection is only written to the log here; no error is reported from this override.
    void connection_lost(const std::string& cause) override {
        Logger::log(QStringLiteral("MQTTv3DiscoverTopics connectionLost: ") + QString::fromStdString(cause));
    }

protected:
    QString className() const override { return QStringLiteral("MQTTv3DiscoverTopics"); }
};
