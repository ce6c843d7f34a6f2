#pragma once

#include "mqtt/PublishServerTally.h"
#include "objects/OpenTopicAttributes.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// What one publish-server worker is to do: the topic (with QoS and retained flag for the screen and
// text-file sources), the payload template or the backup file, the delay and the count of its thread.
// Everything a worker needs is here, read once at Start: a worker reads no settings and no file count.
struct PublishServerJob {
    // Runs slower or shorter than this refresh the shown total for every message, the others in steps.
    static constexpr qint64 SLOW_DELAY_MS = 25;
    static constexpr qint64 SHORT_RUN = 100;
    static constexpr qint64 REFRESH_STEP = 10;

    OpenTopicAttributes ota;
    // Payload template of the screen and text-file sources; unused with a backup file.
    QByteArray data;
    // The backup-file source: its path; empty for the other sources.
    QString backupFileName;
    // The value of ${FileName}; none: the token stays as typed.
    std::optional<QString> fileName;
    // The backup file's rows, counted once for every worker of the run.
    int backupRows = 0;
    // The patterns of ${Date}, ${Time} and ${DateTime} as they were set at Start.
    QString datePattern;
    QString timePattern;
    // Milliseconds after each message; 0 or less for none.
    qint64 putDelay = 0;
    // Messages (screen, text file) or passes (backup file) of this thread; below 0: unlimited.
    qint64 maxMsgToPut = -1;
    // 0 for the first worker.
    int threadNumber = 0;
    // Shared by every worker of the run.
    std::shared_ptr<PublishServerTally> tally;

    // The one refresh rule of the total, the worker's and the window's.
    bool refreshesEveryMessage() const { return putDelay >= SLOW_DELAY_MS || maxMsgToPut <= SHORT_RUN; }
    // Whether the run's delivered-th message is one the window is told of.
    bool refreshesAt(qint64 delivered) const { return refreshesEveryMessage() || delivered % REFRESH_STEP == 0; }
    // The total the window shows; the run's last figure is exact.
    qint64 shownTotal(qint64 delivered, bool exact) const {
        return exact || refreshesEveryMessage() ? delivered : delivered / REFRESH_STEP * REFRESH_STEP;
    }
};
