#pragma once

#include "db/BackupDriverNotFound.h"
#include "db/BackupFileDB.h"
#include "mqtt/MQTTRestoreTopic.h"
#include "mqttcmn/BackupRowReader.h"
#include "mqttcmn/BulkPublishWorker.h"
#include "objects/OpenTopicAttributes.h"
#include "objects/TolvexConstants.h"

// Publishes the rows of a backup file to the view's topic in stored order, with their QoS and
// retained flags. The file is counted when the worker is made and read while the worker publishes
// (BackupRowReader); it came from elsewhere and is only ever opened read-only. A row that cannot be
// published (outgoing() says why) is skipped and counted, and the run goes on; the final box gives the
// count and the first skipped row. A damaged file is said to be so, in place of SQLite's words.
template <typename Handler> class RestoreTopicBase : public BulkPublishWorker<Handler>, public MQTTRestoreTopic {
public:
    RestoreTopicBase(typename Handler::ProfilePtr bpo, OpenTopicAttributes ota, const QString& fileName,
                     LanguageBundle::Ptr labels, QObject* parent, ActionListener* actionParent)
        : BulkPublishWorker<Handler>(std::move(bpo), std::move(labels), parent, QStringLiteral("MQTTRestoreTopic")),
          actionParent(actionParent, parent), ota(std::move(ota)) {
        try {
            sDB = std::make_unique<BackupFileDB>(fileName, this->bpo->timeZone, this->labels, parent);
            sDB->openDBReadOnly();
            msgCount = sDB->rowCount();
            sDB->closeDB();
            if (sDB->isDamaged()) {
                this->showBox(this->labels->format(QStringLiteral("popup.backupdamaged"), {fileName}),
                              QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
                msgCount = 0;
            }
        } catch (const BackupDriverNotFound& e) {
            const QString text = QStringLiteral("ClassNotFoundException: ") + QString::fromUtf8(e.what());
            Logger::log(text);
            this->showBox(text, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
            msgCount = -1;
        }
        this->createMonitor("dialog.restoremessagestotopic", msgCount);
    }
    ~RestoreTopicBase() override { this->finishBeforeDestruction(); }

    int getMsgCount() const override { return msgCount; }
    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }

protected:
    void run() override {
        topic = mqtt::string_ref(ota.getTopicString().toStdString());
        this->bulkRun(ota.getTopicString(), msgCount, [this] {
            if (!sDB || msgCount <= 0)
                return;
            BackupRowReader rows(*sDB, msgCount);
            for (auto batch = rows.next(); !batch.empty(); batch = rows.next())
                for (const BackupRow& row : batch)
                    if (!publishRow(row))
                        return;
            damagedAt_ = rows.damagedAtRow();
        });
        this->sendEnd(actionParent, TolvexConstants::WMQActionRestoreQueueDone);
    }

    void afterDisconnect() override {
        if (sDB)
            sDB->closeDB();
    }

    // The message for a row; none, with the reason in problem, when the row cannot be published.
    virtual mqtt::message_ptr outgoing(const BackupRow& row, QString& problem) const {
        const MyMqttMessage& record = row.message;
        if (row.qos < 0 || row.qos > 2) {
            problem = this->labels->format(QStringLiteral("restore.badqos"), {QString::number(row.qos)});
            return nullptr;
        }
        return mqtt::make_message(topic, record.getPayload().constData(), size_t(record.getPayload().size()),
                                  record.getQoS(), record.isRetained());
    }

    QString outcomeNote() const override {
        QStringList notes;
        if (damagedAt_ > 0)
            notes << this->labels->format(QStringLiteral("popup.backupdamagedatrow"),
                                          {sDB->getFilename(), QString::number(damagedAt_)});
        if (this->getSkipped() > 0)
            notes << this->labels->format(
                QStringLiteral("popup.restoreskipped"),
                {QString::number(this->getSkipped()), QString::number(firstSkippedRow_), firstSkipReason_});
        return notes.join(u' ');
    }

private:
    // False when the run cannot go on.
    bool publishRow(const BackupRow& row) {
        QString problem;
        mqtt::message_ptr message;
        try {
            message = outgoing(row, problem);
        } catch (const std::exception& e) { // what the client library refuses to build
            problem = QString::fromUtf8(e.what());
        }
        if (message)
            return this->publishInOrder(message);
        if (this->getSkipped() == 0) {
            firstSkippedRow_ = row.number;
            firstSkipReason_ = problem;
        }
        this->skipItem();
        return !this->stopRequested();
    }

protected:
    GuardedListener actionParent;
    OpenTopicAttributes ota;
    // The topic in the client library's form, shared by every outgoing message.
    mqtt::string_ref topic;
    int msgCount = 0;
    std::unique_ptr<BackupFileDB> sDB;
    // Where the file turned out damaged (0: it did not), and the first row skipped.
    int damagedAt_ = 0;
    int firstSkippedRow_ = 0;
    QString firstSkipReason_;
};
