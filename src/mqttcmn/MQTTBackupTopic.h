#pragma once

#include "mqtt/ProfileWorker.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/handlers/BulkProgressMonitor.h"

#include <QList>

#include <memory>

// Writes the selected messages into a backup file on a thread of its own, in list order: a new file,
// or rows added to an existing one. Never connects.
class MQTTBackupTopic final : public ProfileWorker {
    Q_OBJECT

public:
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    MQTTBackupTopic(ProfilePtr bpo, Messages mqttMsgs, QString outputFileName, bool appendToFile,
                    LanguageBundle::Ptr labels, QObject* parent);
    ~MQTTBackupTopic() override;

    void doSelectedMessages();
    // Rows that could not be stored in the latest run.
    int getFailedCount() const { return failed_; }
    BulkProgressMonitor& getProgressMonitor() const { return *dpm; }

protected:
    void run() override;
    QString className() const override { return QStringLiteral("MQTTBackupTopic"); }

private:
    std::unique_ptr<BulkProgressMonitor> dpm;
    QString outputFileName;
    Messages mqttMsgs;
    bool appendToFile;
    int failed_ = 0;
};
