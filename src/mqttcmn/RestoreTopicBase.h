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
// (BackupRowReader); it came from elsewhere and is only ever opened read-only.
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
                for (const MyMqttMessage& record : batch)
                    if (!this->publishInOrder(outgoing(record)))
                        return;
        });
        this->sendEnd(actionParent, TolvexConstants::WMQActionRestoreQueueDone);
    }

    void afterDisconnect() override {
        if (sDB)
            sDB->closeDB();
    }

    virtual mqtt::message_ptr outgoing(const MyMqttMessage& record) const {
        return mqtt::make_message(topic, record.getPayload().constData(), size_t(record.getPayload().size()),
                                  record.getQoS(), record.isRetained());
    }

    GuardedListener actionParent;
    OpenTopicAttributes ota;
    // The topic in the client library's form, shared by every outgoing message.
    mqtt::string_ref topic;
    int msgCount = 0;
    std::unique_ptr<BackupFileDB> sDB;
};
