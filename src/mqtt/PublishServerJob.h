#pragma once

#include "mqtt/PublishServerTally.h"
#include "objects/OpenTopicAttributes.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// What one publish-server worker is to do: the topic (with QoS and retained flag for the screen and
// text-file sources), the payload template or the backup file, the delay and the count of its thread.
struct PublishServerJob {
    OpenTopicAttributes ota;
    // Payload template of the screen and text-file sources; unused with a backup file.
    QByteArray data;
    // The backup-file source: its path; empty for the other sources.
    QString backupFileName;
    // The value of ${FileName}; none: the token stays as typed.
    std::optional<QString> fileName;
    // Milliseconds after each message; 0 or less for none.
    qint64 putDelay = 0;
    // Messages (screen, text file) or passes (backup file) of this thread; below 0: unlimited.
    qint64 maxMsgToPut = -1;
    // 0 for the first worker.
    int threadNumber = 0;
    // Shared by every worker of the run.
    std::shared_ptr<PublishServerTally> tally;
};
