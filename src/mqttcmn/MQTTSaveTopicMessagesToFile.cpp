/*
 * Exports message payloads to disk on a worker thread, either into one shared file or into
 * numbered files. doSelectedMessages() walks the list and handleSaveIO() writes one payload,
 * turning exceptions into a false result. The two share failed_ and exhausted_, from which run()
 * picks a single closing box after the loop.
 */
#include "mqttcmn/MQTTSaveTopicMessagesToFile.h"

#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <exception>

MQTTSaveTopicMessagesToFile::MQTTSaveTopicMessagesToFile(ProfilePtr bpo, Messages mqttMsgs, QString outputFileName,
                                                         bool separateFiles, std::optional<QString> trailerData,
                                                         LanguageBundle::Ptr labels, QObject* parent)
    : ProfileWorker(std::move(bpo), std::move(labels), parent), mqttMsgs(std::move(mqttMsgs)),
      outputFileName(std::move(outputFileName)), separateFiles(separateFiles), trailerData(std::move(trailerData)) {
    // The labels and mqttMsgs parameters are already moved from here, so the members must be read
    // through this->.
    dpm = BulkProgressMonitor::create(parent, this->labels->getString(QStringLiteral("dialog.savingmessagesfromtopic")),
                                      int(this->mqttMsgs.size()));
    dpm->start();
}

MQTTSaveTopicMessagesToFile::~MQTTSaveTopicMessagesToFile() {
    finishBeforeDestruction();
}

void MQTTSaveTopicMessagesToFile::run() {
    const bool ok = doSelectedMessages();
    dpm->setStop();
    // The order of the tests matters. Running out of descriptors also leaves failed_ above 0 and
    // ok true, so it is asked first; ok is false just for an empty list.
    if (exhausted_)
        FileDescriptors::tellExhausted(*labels, parent.data());
    else if (!ok)
        showBox(labels->getString(QStringLiteral("popup.nomsgprocessed")), QStringLiteral("popup.error"),
                StandardBoxes::ERROR_MESSAGE);
    else if (failed_ > 0)
        showBox(labels->format(QStringLiteral("popup.exportincomplete"),
                               {QString::number(failed_), QString::number(mqttMsgs.size())}),
                QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    else
        showBox(labels->getString(QStringLiteral("popup.exportedmessagessaved")), QStringLiteral("popup.exporttitle"),
                StandardBoxes::INFORMATION_MESSAGE);
}

// Works on positions: in "/tmp/out.txt" the name starts at 5 and the dot is at 8, giving
// "/tmp/out" and ".txt". In "/a.b/file" the dot at 2 lies before the name start at 5, so the path
// comes back whole with an empty extension. Without any separator the name starts at 0.
std::pair<QString, QString> MQTTSaveTopicMessagesToFile::splitExtension(const QString& path) {
    const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A name that only starts with a dot (".config") has no extension.
    if (dot <= nameStart)
        return {path, QString()};
    // The dot stays with the extension, so numberedFileName() can join the parts without adding
    // one.
    return {path.left(dot), path.mid(dot)};
}

// Index 0 turns "out" and ".txt" into "out_0001.txt". Padding never shortens, so index 9999 gives
// "out_10000.txt" and names stay distinct.
QString MQTTSaveTopicMessagesToFile::numberedFileName(const QString& baseName, const QString& extension, int index) {
    return baseName + u'_' + QString::number(index + 1).rightJustified(4, u'0') + extension;
}

bool MQTTSaveTopicMessagesToFile::doSelectedMessages() {
    failed_ = 0;
    exhausted_ = false;
    const int n = int(mqttMsgs.size());
    QString baseName;
    QString extension;
    // For a shared file both parts stay empty; handleSaveIO() then uses outputFileName alone.
    if (separateFiles)
        std::tie(baseName, extension) = splitExtension(outputFileName);
    for (int i = 0; i < n; ++i) {
        // A failed write is counted and the loop goes on, so one bad file does not cost the rest.
        // After exhaustion the remaining messages are neither tried nor counted.
        if (!handleSaveIO(mqttMsgs[i]->getPayload(), i, baseName, extension, outputFileName, separateFiles))
            ++failed_;
        if (exhausted_)
            break; // every further file would fail the same way
        dpm->updateTarget();
    }
    return n > 0;
}

bool MQTTSaveTopicMessagesToFile::handleSaveIO(const QByteArray& data, int index, const QString& baseName,
                                               const QString& extension, const QString& outputFileName,
                                               bool separateFiles) {
    const QString target = separateFiles ? numberedFileName(baseName, extension, index) : outputFileName;
    // True from the first message on when the file is shared, so each payload is added behind the
    // one before it.
    const bool append = !separateFiles;
    try {
        if (trailerData)
            IO::writeFileWithTrailer(target, data, *trailerData, append);
        else
            IO::writeFile(target, data, append);
        return true;
    } catch (const std::exception& e) {
        const QString text = (separateFiles ? QStringLiteral("handleSaveIO(1): Exception: ")
                                            : QStringLiteral("handleSaveIO(2): Exception: ")) +
                             QString::fromUtf8(e.what());
        Logger::log(className(), QStringLiteral("handleSaveIO"), text);
        // No descriptor left: one box at the end, not one for each message.
        const auto* io = dynamic_cast<const IOException*>(&e);
        // The cast gives null for exceptions of other types; those count as ordinary failures and
        // show their box at once.
        exhausted_ = io && FileDescriptors::isExhausted(io->error());
        if (!exhausted_)
            showBox(text, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
        return false;
    }
}
