#pragma once

#include "mqtt/MQTTImportFilesforTopic.h"
#include "mqttcmn/BulkPublishWorker.h"
#include "objects/OpenTopicAttributes.h"
#include "objects/TolvexConstants.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"
#include "utils/objects/ImportFileOptions.h"

#include <QStringList>

// Publishes the content of chosen files to the view's topic with its QoS and retained flag: each file
// as one message, each line as one message, or each piece between delimiter bytes as one message.
template <typename Handler> class ImportFilesBase : public BulkPublishWorker<Handler>, public MQTTImportFilesforTopic {
public:
    ImportFilesBase(typename Handler::ProfilePtr bpo, OpenTopicAttributes ota, QStringList files, ImportFileOptions ifo,
                    LanguageBundle::Ptr labels, QObject* parent, ActionListener* actionParent)
        : BulkPublishWorker<Handler>(std::move(bpo), std::move(labels), parent,
                                     QStringLiteral("MQTTImportFilesforTopic")),
          actionParent(actionParent, parent), ota(std::move(ota)), files(std::move(files)),
          fileCount(int(this->files.size())), ifo(std::move(ifo)) {
        topic = mqtt::string_ref(this->ota.getTopicString().toStdString());
        this->createMonitor("dialog.importingmessagestotopic", fileCount);
        this->setMonitorCountsMessages(false);
    }
    ~ImportFilesBase() override { this->finishBeforeDestruction(); }

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    bool publishedNothing() const override {
        const BulkPublishWindow::Counts counts = this->getCounts();
        return counts.delivered == 0 && counts.failed == 0 && counts.unconfirmed == 0;
    }

    // The pieces between delimiters, without the delimiters and without empty pieces. A delimiter
    // found inside the one just matched does not count again.
    static QList<QByteArray> split(const QByteArray& data, const QByteArray& delimiter) {
        QList<QByteArray> pieces;
        if (delimiter.isEmpty())
            return pieces;
        qsizetype start = 0;
        for (qsizetype i = data.indexOf(delimiter); i >= 0; i = data.indexOf(delimiter, start)) {
            if (start < i)
                pieces.append(data.mid(start, i - start));
            start = i + delimiter.size();
        }
        if (start < data.size())
            pieces.append(data.mid(start));
        return pieces;
    }

    // Each doWork publishes the files in order; a file's messages are confirmed before the monitor
    // counts the file, and a refused message skips the rest of its file (delimited: of the run).
    void doWorkEachFile() {
        this->bulkRun(ota.getTopicString(), -1, [this] {
            for (const QString& file : files) {
                QByteArray data;
                if (!read(file, data))
                    continue;
                const int failed = this->failedSoFar();
                if (!publish(data) || !this->confirmAll())
                    return;
                if (this->failedSoFar() == failed)
                    this->dpm->updateTarget();
            }
        });
    }

    void doWorkEveryLineInEachFile() {
        this->bulkRun(ota.getTopicString(), -1, [this] {
            for (const QString& file : files) {
                QStringList lines;
                try {
                    lines = IO::readFileAsStringArray(file);
                } catch (const std::exception& e) {
                    reportUnreadable(e);
                    this->dpm->updateTarget();
                    continue;
                }
                const int failed = this->failedSoFar();
                for (const QString& line : lines) {
                    if (!publish(line.toLocal8Bit()))
                        return;
                    if (this->failedSoFar() != failed)
                        break;
                }
                if (!this->confirmAll())
                    return;
                if (this->failedSoFar() == failed)
                    this->dpm->updateTarget();
            }
        });
    }

    void doWorkDelimitedFile() {
        Logger::log(QStringLiteral("doWorkDelimitedFile()"));
        QByteArray delimiter;
        try {
            delimiter = ifo.getDelimiter();
        } catch (const std::exception& e) {
            // A delimiter typed as hexadecimal digits that are none: nothing is connected or published.
            this->reportError(QString::fromUtf8(e.what()));
            this->dpm->setStop();
            return;
        }
        this->bulkRun(ota.getTopicString(), -1, [this, &delimiter] {
            const int failed = this->failedSoFar();
            for (const QString& file : files) {
                QByteArray data;
                if (!read(file, data)) {
                    this->dpm->updateTarget();
                    continue;
                }
                for (const QByteArray& piece : split(data, delimiter))
                    if (!publish(piece) || this->failedSoFar() != failed)
                        return;
                if (!this->confirmAll() || this->failedSoFar() != failed)
                    return;
                this->dpm->updateTarget();
            }
        });
    }

protected:
    void run() override {
        const QChar handling = ifo.getFileHandling();
        if (handling == QChar(ImportFileOptions::EACH_FILE))
            doWorkEachFile();
        else if (handling == QChar(ImportFileOptions::EVERY_LINE))
            doWorkEveryLineInEachFile();
        else
            doWorkDelimitedFile();
        this->sendEnd(actionParent, TolvexConstants::WMQActionImportMessagesDone);
    }

private:
    bool read(const QString& file, QByteArray& data) {
        try {
            data = IO::readFile(file);
            return true;
        } catch (const std::exception& e) {
            reportUnreadable(e);
            return false;
        }
    }

    void reportUnreadable(const std::exception& e) {
        const QString text = QStringLiteral("IOException: Error: ") + QString::fromUtf8(e.what());
        Logger::log(text);
        this->showBox(text, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
    }

    // False when the run cannot go on.
    bool publish(const QByteArray& payload) {
        return this->publishInOrder(
            mqtt::make_message(topic, payload.constData(), size_t(payload.size()), ota.getQoS(), ota.isRetained()));
    }

    GuardedListener actionParent;
    OpenTopicAttributes ota;
    // The topic in the client library's form, shared by every outgoing message.
    mqtt::string_ref topic;
    QStringList files;
    int fileCount;
    ImportFileOptions ifo;
};
