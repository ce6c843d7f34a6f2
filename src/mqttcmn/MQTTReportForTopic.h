#pragma once

#include "mqtt/ProfileWorker.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "mqtt/helpers/ReportMessageFormatter.h"
#include "objects/OpenTopicAttributes.h"
#include "objects/ReportObject.h"
#include "utils/handlers/BulkProgressMonitor.h"
#include "utils/handlers/MyPdfPageEventHelper.h"
#include "utils/handlers/document/ReportDocument.h"

#include <QList>

#include <memory>

// Writes the selected messages of a topic into one PDF, RTF or HTML report on a thread of its own:
// a title page, then one chapter per message. A report without any chapter is deleted. Never connects.
class MQTTReportForTopic final : public ProfileWorker {
    Q_OBJECT

public:
    using Messages = QList<std::shared_ptr<MyMqttMessage>>;

    MQTTReportForTopic(ProfilePtr bpo, OpenTopicAttributes ota, Messages mqttMsgs, ReportObject ro,
                       LanguageBundle::Ptr labels, QObject* parent);
    ~MQTTReportForTopic() override;

    // True when at least one chapter was written.
    bool doSelectedMessages();
    int getMsgCount() const { return totalGets; }
    int getFailedCount() const { return failed_; }
    BulkProgressMonitor& getProgressMonitor() const { return *dpm; }

protected:
    void run() override;
    QString className() const override { return QStringLiteral("MQTTReportForTopic"); }

private:
    std::unique_ptr<DocumentWriter> createWriter();
    void reportFailure(const QString& prefix, const QString& message);
    void finish();

    Messages mqttMsgs;
    ReportObject ro;
    OpenTopicAttributes ota;
    std::unique_ptr<BulkProgressMonitor> dpm;
    int totalGets = 0;
    std::unique_ptr<ReportDocument> document;
    ReportMessageFormatter rmf;
    std::unique_ptr<MyPdfPageEventHelper> footer_;
    int failed_ = 0;
};
