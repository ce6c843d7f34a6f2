/*
 * Connects the shared restore template to MQTTv3Handler; a change to the restore steps themselves
 * belongs in the base.
 */
#pragma once

#include "mqttcmn/RestoreTopicBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Restores a backup file over MQTT 3.1 / 3.1.1.
class MQTTv3RestoreTopic final : public RestoreTopicBase<MQTTv3Handler> {
public:
    using RestoreTopicBase::RestoreTopicBase;
    ~MQTTv3RestoreTopic() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3RestoreTopic"); }
};
