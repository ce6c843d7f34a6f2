#pragma once

#include "mqtt/ProfileWorker.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/handlers/BulkProgressMonitor.h"

#include <QList>

#include <memory>
#include <optional>

// Writes the payloads of the selected messages into files on a thread of its own: all appended to one
// file, or one file per message named after the chosen one with "_" and a four-digit number before
// its extension. An optional trailer follows every payload. Never connects.
class MQTTSaveTopicMessagesToFile final : public ProfileWorker {
    Q_OBJECT

public:
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    MQTTSaveTopicMessagesToFile(ProfilePtr bpo, Messages mqttMsgs, QString outputFileName, bool separateFiles,
                                std::optional<QString> trailerData, LanguageBundle::Ptr labels, QObject* parent);
    ~MQTTSaveTopicMessagesToFile() override;

    // True when there was at least one message.
    bool doSelectedMessages();
    // False (after the error box) when the payload could not be written.
    bool handleSaveIO(const QByteArray& data, int index, const QString& baseName, const QString& extension,
                      const QString& outputFileName, bool separateFiles);

    // The name of the file of message `index` (from 0): base + "_" + number of at least four digits + extension.
    static QString numberedFileName(const QString& baseName, const QString& extension, int index);
    // Splits at the last dot of the file name itself; a dot in a directory name does not count.
    static std::pair<QString, QString> splitExtension(const QString& path);

    int getFailedCount() const { return failed_; }
    BulkProgressMonitor& getProgressMonitor() const { return *dpm; }

protected:
    void run() override;
    QString className() const override { return QStringLiteral("MQTTSaveTopicMessagesToFile"); }

private:
    Messages mqttMsgs;
    QString outputFileName;
    bool separateFiles;
    std::unique_ptr<BulkProgressMonitor> dpm;
    std::optional<QString> trailerData;
    int failed_ = 0;
    bool exhausted_ = false; // a file could not be opened for want of a descriptor
};
