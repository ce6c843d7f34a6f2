/*
 * Prepares a publish job from its file and yields an outcome: the filled-in job, or a text saying
 * why it cannot run. start() moves its inputs into a detached thread, which calls read() and posts
 * the outcome back through a guard on the receiver. read() chooses the text-file or the
 * backup-file helper and turns exceptions into the error text; both helpers return an empty text
 * for success.
 */
#include "mqtt/PublishServerSourceReader.h"

#include "db/BackupFileDB.h"
#include "mqtt/GuiThreadCall.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"

#include <QFileInfo>

#include <exception>
#include <thread>

void PublishServerSourceReader::start(PublishServerJob job, QString textFile, QString timeZone,
                                      LanguageBundle::Ptr labels, QObject* receiver, Done done) {
    // Made on the calling thread before the other one starts, because the receiver may be gone by
    // the time the read ends.
    const GuiThreadCall::Guard guard(receiver);
    // Detached: a read that never ends (a pipe nobody writes) must not hold the window's closing. The
    // database's own boxes get no parent: the window may be gone while this thread still reads.
    std::thread([job = std::move(job), textFile = std::move(textFile), timeZone = std::move(timeZone),
                 labels = std::move(labels), guard, done = std::move(done)]() mutable {
        // The lambda is mutable so that the job and the callback can be moved out of it, which is
        // fine as it runs once.
        Outcome outcome = read(std::move(job), textFile, timeZone, labels, nullptr);
        GuiThreadCall::post(guard, [done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    }).detach();
}

PublishServerSourceReader::Outcome PublishServerSourceReader::read(PublishServerJob job, const QString& textFile,
                                                                   const QString& timeZone,
                                                                   const LanguageBundle::Ptr& labels,
                                                                   QObject* boxParent) {
    Outcome outcome;
    try {
        outcome.error =
            textFile.isEmpty() ? countBackupRows(job, timeZone, labels, boxParent) : readTextFile(job, textFile);
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
        Logger::log(QStringLiteral("Error: ") + outcome.error);
    }
    // The helpers fill job in place, so it is moved only after they have returned. On an error it
    // is handed over too, perhaps partly filled, so error has to be looked at first.
    outcome.job = std::move(job);
    return outcome;
}

QString PublishServerSourceReader::readTextFile(PublishServerJob& job, const QString& path) {
    // Only IOException is caught here, to give it its own prefix; other exceptions go on to the
    // handler in read().
    try {
        job.data = IO::readFile(path);
        // The name without its folder: "/data/in/a.txt" gives "a.txt".
        job.fileName = QFileInfo(path).fileName();
    } catch (const IOException& e) {
        const QString message = QStringLiteral("IOException: Error: ") + QString::fromUtf8(e.what());
        Logger::log(message);
        return message;
    }
    return QString();
}

// Refused up front: an empty file would leave nothing to publish pass after pass.
QString PublishServerSourceReader::countBackupRows(PublishServerJob& job, const QString& timeZone,
                                                   const LanguageBundle::Ptr& labels, QObject* boxParent) {
    BackupFileDB db(job.backupFileName, timeZone, labels, boxParent);
    db.openDBReadOnly();
    job.backupRows = db.rowCount();
    db.closeDB();
    // Damage is tested before the count, so a damaged file that counts 0 rows is reported as
    // damaged and not as having nothing to publish.
    if (db.isDamaged())
        return labels->format(QStringLiteral("popup.backupdamaged"), {job.backupFileName});
    if (job.backupRows <= 0)
        return labels->getString(QStringLiteral("popup.import.nothingpublished"));
    return QString();
}
