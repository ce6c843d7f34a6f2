#pragma once

#include "db/BackupFileDB.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTPublishServer.h"
#include "mqtt/PublishServerJob.h"
#include "mqtt/PublishServerView.h"
#include "mqtt/StopFlag.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "mqttcmn/BackupRowReader.h"
#include "mqttcmn/BulkPublishWorker.h"
#include "mqtttools/core/ReplaceTokens.h"
#include "utils/handlers/Logger.h"

#include <climits>
#include <exception>

// One thread of a publish-server run, the same for both protocol forms: connect, publish the thread's
// share through the bulk publish window (a bounded number of deliveries under way, each confirmed in
// order), disconnect, tell the window. The screen and text-file sources publish the template with its
// run tokens replaced once and its message tokens per message; a backup file is published row by row,
// each with its own QoS and retained flag, pass after pass. Stop is seen before every message and row.
// Problems go to the run's tally, whose window shows the run's one box; the worker never touches a widget.
template <typename Handler> class PublishServerBase : public BulkPublishWorker<Handler>, public MQTTPublishServer {
public:
    // "Unlimited": this many messages, or passes over a backup file, per thread.
    static constexpr qint64 UNLIMITED = 2147483647;

    PublishServerBase(typename Handler::ProfilePtr bpo, PublishServerJob job, LanguageBundle::Ptr labels,
                      QObject* boxParent, PublishServerView* view)
        : BulkPublishWorker<Handler>(std::move(bpo), std::move(labels), boxParent, QStringLiteral("MQTTPublishServer")),
          job_(std::move(job)), view_(view), viewGuard_(view ? view->publishServerObject() : nullptr) {
        Logger::log(
            QStringLiteral("MQTTPublishServer: thread=") + QString::number(this->job_.threadNumber) +
            (this->job_.backupFileName.isEmpty() ? QString() : QStringLiteral(" file=") + this->job_.backupFileName));
    }

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override {
        Logger::log(this->className() + QStringLiteral(": setStop"));
        this->requestStop();
    }
    void interrupt() override { this->requestStop(); }

    // Every thread needs an id of its own, or the broker would drop the others' sessions: the threads
    // after the first add their number, kept whole within the 23 characters (the profile's own number
    // may be cut there).
    void createClientId() override {
        Handler::createClientId();
        if (job_.threadNumber == 0)
            return;
        const QString suffix = QStringLiteral("_T") + QString::number(job_.threadNumber + 1);
        this->clientId = this->clientId.left(23 - suffix.size()) + suffix;
    }

protected:
    void run() override {
        Logger::log(this->className() + QStringLiteral(": run: thread=") + QString::number(job_.threadNumber));
        const qint64 max = job_.maxMsgToPut < 0 ? UNLIMITED : job_.maxMsgToPut;
        if (job_.maxMsgToPut < 0)
            job_.tally->setUnlimited();
        const QString topic = job_.ota.getTopicString();
        try {
            if (TopicFilterCheck::hasWildcard(topic))
                problem(this->labels->format(QStringLiteral("popup.publishtofilter"), {topic}));
            else if (this->doConnect(*this) && running.isSet())
                job_.backupFileName.isEmpty() ? putSimpleData(max) : putDUZIDFile(max);
        } catch (const std::exception& e) {
            problem(QString::fromUtf8(e.what()));
        }
        this->disconnectAndLog(this->className() + QStringLiteral(": "));
        if (view_)
            GuiThreadCall::post(viewGuard_, [v = view_, n = job_.threadNumber] { v->doneMsgWork(n); });
    }

    void onStopRequested() override { running.clear(); }

private:
    void putSimpleData(qint64 max) {
        const QByteArray base =
            ReplaceTokens::replace(job_.data, job_.datePattern, job_.threadNumber + 1, this->bpo->brkrProfileName,
                                   job_.ota.getTopicString(), job_.fileName);
        job_.tally->addPlanned(max);
        const auto client = this->getClient();
        BulkPublishWindow window = newWindow(*client);
        const mqtt::string_ref topic(job_.ota.getTopicString().toStdString());
        for (qint64 i = 1; i <= max && running.isSet(); ++i) {
            const QByteArray payload = ReplaceTokens::replace(base, job_.datePattern, job_.timePattern, i);
            if (!window.send(mqtt::make_message(topic, payload.constData(), size_t(payload.size()), job_.ota.getQoS(),
                                                job_.ota.isRetained())) ||
                !pause(window))
                break;
        }
        settle(window);
    }

    // The rows the job counted, read one at a time on a reader of its own, per pass; the window's topic
    // replaces the stored ones.
    void putDUZIDFile(qint64 passes) {
        const int rows = job_.backupRows;
        if (rows <= 0) {
            problem(this->labels->getString(QStringLiteral("popup.import.nothingpublished")));
            return;
        }
        BackupFileDB db(job_.backupFileName, this->bpo->timeZone, this->labels, this->parent.data());
        job_.tally->addPlanned(passes * rows);
        const auto client = this->getClient();
        const mqtt::string_ref topic(job_.ota.getTopicString().toStdString());
        for (qint64 pass = 0; pass < passes && running.isSet(); ++pass) {
            // One window per pass keeps its counts within one pass.
            BulkPublishWindow window = newWindow(*client);
            const bool whole = publishPass(db, rows, window, topic);
            if (!settle(window) || !whole)
                break;
        }
    }

    // False when the pass ended early (stop, lost connection, a damaged file).
    bool publishPass(BackupFileDB& db, int rows, BulkPublishWindow& window, const mqtt::string_ref& topic) {
        BackupRowReader reader(db, rows);
        for (auto batch = reader.next(); !batch.empty(); batch = reader.next())
            for (const BackupRow& row : batch) {
                if (!running.isSet())
                    return false;
                const MyMqttMessage& record = row.message;
                const QByteArray& payload = record.getPayload();
                if (!window.send(mqtt::make_message(topic, payload.constData(), size_t(payload.size()), record.getQoS(),
                                                    record.isRetained())) ||
                    !pause(window))
                    return false;
            }
        if (reader.damagedAtRow() > 0) {
            problem(this->labels->format(QStringLiteral("popup.backupdamagedatrow"),
                                         {job_.backupFileName, QString::number(reader.damagedAtRow())}));
            return false;
        }
        return true;
    }

    BulkPublishWindow newWindow(mqtt::async_client& client) {
        return BulkPublishWindow(
            client, this->deliveryWindow(), std::chrono::seconds(this->connectionTimeoutSeconds()),
            [this](const QString& reason) { failed(reason); }, [this] { delivered(); });
    }

    // The delay after a message, its delivery confirmed first so that a slow run shows every message at
    // once; false when the run is to end.
    bool pause(BulkPublishWindow& window) {
        if (job_.putDelay <= 0)
            return true;
        return window.flush() && running.sleepUnlessStopped(int(qMin<qint64>(job_.putDelay, INT_MAX)));
    }

    // Confirms what is under way; what the window could not confirm goes to the tally. False when the
    // connection is gone or the broker stopped answering.
    bool settle(BulkPublishWindow& window) {
        window.flush();
        job_.tally->addUnconfirmed(window.counts().unconfirmed);
        switch (window.endReason()) {
        case BulkPublishWindow::End::None:
            return true;
        case BulkPublishWindow::End::ConnectionLost:
            problem(this->labels->getString(QStringLiteral("popup.bulkconnectionlost")) +
                    (window.endDetail().isEmpty() ? QString() : QStringLiteral(" ") + window.endDetail()));
            return false;
        case BulkPublishWindow::End::NoAcknowledgement:
            problem(this->labels->format(QStringLiteral("popup.bulknoacknowledgement"),
                                         {QString::number(this->connectionTimeoutSeconds())}));
            return false;
        }
        return false;
    }

    void delivered() {
        const qint64 n = job_.tally->addDelivered();
        if (view_ && job_.refreshesAt(n) && job_.tally->claimRefresh())
            GuiThreadCall::post(viewGuard_, [v = view_] { v->updateMsgCount(); });
    }

    // A refused message: counted; the first refusal of the run is logged and becomes its box.
    void failed(const QString& reason) {
        job_.tally->addFailed();
        if (job_.tally->noteProblem(reason))
            Logger::log(this->className() + QStringLiteral(": MqttException: ") + reason);
    }

    void problem(const QString& text) {
        Logger::log(this->className() + QStringLiteral(": run: ") + text);
        job_.tally->noteProblem(text);
    }

    PublishServerJob job_;
    PublishServerView* view_;
    GuiThreadCall::Guard viewGuard_;
    StopFlag running;
};
