/*
 * Binds the shared status monitor template to MQTTv5Handler.
 */
#pragma once

#include "mqttcmn/BrokerStatusMonitorBase.h"
#include "mqttv5/MQTTv5Handler.h"

// The broker status monitor over MQTT 5.
class MQTTv5BrokerStatusMonitor final : public BrokerStatusMonitorBase<MQTTv5Handler> {
public:
    using BrokerStatusMonitorBase::BrokerStatusMonitorBase;
    // Stays in this destructor because virtual calls made from the base's would miss className()
    // here.
    ~MQTTv5BrokerStatusMonitor() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5BrokerStatusMonitor"); }
};
