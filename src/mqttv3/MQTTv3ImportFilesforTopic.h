/*
 * Gives the shared import template its MQTT 3 handler; the constructors are the base's own.
 */
#pragma once

#include "mqttcmn/ImportFilesBase.h"
#include "mqttv3/MQTTv3Handler.h"

// Imports files as messages over MQTT 3.1 / 3.1.1.
class MQTTv3ImportFilesforTopic final : public ImportFilesBase<MQTTv3Handler> {
public:
    using ImportFilesBase::ImportFilesBase;
    // Runs before the base is destroyed, while className() still resolves here.
    ~MQTTv3ImportFilesforTopic() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv3ImportFilesforTopic"); }
};
