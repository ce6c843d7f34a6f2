/*
 * Binds the shared status monitor template to MQTTv3Handler, adding only a class name and a
 * destructor.
 */
#pragma once

#include "mqttcmn/BrokerStatusMonitorBase.h"
#include "mqttv3/MQTTv3Handler.h"

// The broker status monitor over MQTT 3.1 / 3.1.1.
class MQTTv3BrokerStatusMonitor final : public BrokerStatusMonitorBase<MQTTv3Handler> {
public:
    using BrokerStatusMonitorBase::BrokerStatusMonitorBase;
    // Called here because className() no longer reaches this class from a base destructor.
    ~MQTTv3BrokerStatusMonitor() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3BrokerStatusMonitor"); }
};
