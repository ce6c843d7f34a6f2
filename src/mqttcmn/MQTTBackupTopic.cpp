/*
 * Copies a list of messages into a database file on a worker thread and reports the outcome in a
 * box. The constructor already starts the progress monitor, so run() has to stop it once
 * doSelectedMessages() is back. Rows refused one by one and rows found lost at the end are summed
 * in failed_, which picks the closing box.
 */
#include "mqttcmn/MQTTBackupTopic.h"

#include "db/BackupDriverNotFound.h"
#include "db/BackupFileDB.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <exception>

MQTTBackupTopic::MQTTBackupTopic(ProfilePtr bpo, Messages mqttMsgs, QString outputFileName, bool appendToFile,
                                 LanguageBundle::Ptr labels, QObject* parent)
    : ProfileWorker(std::move(bpo), std::move(labels), parent), outputFileName(std::move(outputFileName)),
      mqttMsgs(std::move(mqttMsgs)), appendToFile(appendToFile) {
    dpm = BulkProgressMonitor::create(parent, this->labels->getString(QStringLiteral("dialog.backupmessagestofile")),
                                      int(this->mqttMsgs.size()));
    dpm->start();
}

MQTTBackupTopic::~MQTTBackupTopic() {
    // Has to happen in this destructor: run() works on members of this class, and they are gone
    // once the base destructor starts.
    finishBeforeDestruction();
}

void MQTTBackupTopic::run() {
    doSelectedMessages();
    dpm->setStop();
}

void MQTTBackupTopic::doSelectedMessages() {
    Logger::log(className(), QStringLiteral("doSelectedMessages"), QStringLiteral("doSelectedMessages"));
    failed_ = 0;
    // Declared outside the try so that the close at the end is reached after a failure too; it
    // stays null if the constructor threw.
    std::unique_ptr<BackupFileDB> sDB;
    try {
        sDB = std::make_unique<BackupFileDB>(outputFileName, bpo->timeZone, labels, parent.data());
        if (!appendToFile)
            sDB->createBackupFile();
        sDB->openDB();
        sDB->handlePrepareForInsert();
        for (const auto& message : mqttMsgs) {
            const MessageHeaderAndPropertyOnly header(*message);
            if (!sDB->addMessageToDB(message->getPayload(), header))
                ++failed_;
            dpm->updateTarget();
        }
        // Adds the losses known only at the end: with 10 messages, 1 refused above and 2 returned
        // here, failed_ is 3 and the box names 3 and 10.
        failed_ += sDB->finishInserts();
        if (failed_ == 0)
            showBox(labels->format(QStringLiteral("popup.backedupmessagessaved"), {outputFileName}),
                    QStringLiteral("popup.success"), StandardBoxes::INFORMATION_MESSAGE);
        else
            showBox(labels->format(QStringLiteral("popup.backupincomplete"),
                                   {QString::number(failed_), QString::number(mqttMsgs.size()), outputFileName}),
                    QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    } catch (const BackupDriverNotFound& e) {
        Logger::log(className(), QStringLiteral("doSelectedMessages"),
                    QStringLiteral("ClassNotFoundException: ") + QString::fromUtf8(e.what()));
        showBox(QStringLiteral("ClassNotFoundException: ") + QString::fromUtf8(e.what()), QStringLiteral("popup.error"),
                StandardBoxes::ERROR_MESSAGE);
        // An exception counts the whole list as failed, including rows already added.
        failed_ = int(mqttMsgs.size());
    } catch (const std::exception& e) {
        Logger::log(className(), QStringLiteral("doSelectedMessages"),
                    QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        showBox(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()), QStringLiteral("popup.error"),
                StandardBoxes::ERROR_MESSAGE);
        failed_ = int(mqttMsgs.size());
    }
    if (sDB)
        sDB->closeDB();
}
