/*
 * Ties the shared file import to the MQTT 5 handler.
 */
#pragma once

#include "mqttcmn/ImportFilesBase.h"
#include "mqttv5/MQTTv5Handler.h"

// Imports files as messages over MQTT 5.
class MQTTv5ImportFilesforTopic final : public ImportFilesBase<MQTTv5Handler> {
public:
    using ImportFilesBase::ImportFilesBase;
    // Done before the base part is destroyed, while className() still answers for this class.
    ~MQTTv5ImportFilesforTopic() override { finishBeforeDestruction(); }

protected:
    QString className() const override { return QStringLiteral("MQTTv5ImportFilesforTopic"); }
};
