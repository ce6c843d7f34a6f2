/*
 * Builds a report document from a list of messages on a worker thread and keeps the file only if
 * it closed properly and holds message content. run() creates the writer and document, adds the
 * title page and lets doSelectedMessages() add the messages. finish() then follows on success and
 * failure alike, and decides from document, totalGets and failed_ between a closing box and
 * removing the file.
 */
#include "mqttcmn/MQTTReportForTopic.h"

#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/document/DocumentException.h"
#include "utils/handlers/document/HtmlDocumentWriter.h"
#include "utils/handlers/document/PdfDocumentWriter.h"
#include "utils/handlers/document/RtfDocumentWriter.h"

#include <QFile>

#include <exception>

// bpo, labels and ro are copied here, not moved, because rmf is initialised last and still needs
// them.
MQTTReportForTopic::MQTTReportForTopic(ProfilePtr bpo, OpenTopicAttributes ota, Messages mqttMsgs, ReportObject ro,
                                       LanguageBundle::Ptr labels, QObject* parent)
    : ProfileWorker(bpo, labels, parent), mqttMsgs(std::move(mqttMsgs)), ro(ro), ota(std::move(ota)),
      rmf(bpo, ro, labels, parent) {
    dpm = BulkProgressMonitor::create(parent, this->labels->getString(QStringLiteral("dialog.savingmessagesfromtopic")),
                                      int(this->mqttMsgs.size()));
    dpm->start();
}

MQTTReportForTopic::~MQTTReportForTopic() {
    finishBeforeDestruction();
}

std::unique_ptr<DocumentWriter> MQTTReportForTopic::createWriter() {
    switch (ro.docType) {
    case TolvexConstants::DOC_TYPE_RTF:
        return std::make_unique<RtfDocumentWriter>(ro.outputFilename);
    case TolvexConstants::DOC_TYPE_HTML:
        return std::make_unique<HtmlDocumentWriter>(ro.outputFilename);
    // Any docType other than RTF and HTML ends up as PDF. The writer gets the footer as a raw
    // pointer, so footer_ must keep it alive after this method returns.
    default:
        footer_ = std::make_unique<MyPdfPageEventHelper>();
        return std::make_unique<PdfDocumentWriter>(ro.outputFilename, footer_.get());
    }
}

void MQTTReportForTopic::run() {
    totalGets = 0;
    failed_ = 0;
    try {
        // If creating the writer throws, document stays null, and finish() takes that as the sign
        // that there is no file of ours to close or remove.
        document = std::make_unique<ReportDocument>(createWriter());
        rmf.addMetaData(*document, ota.getTopicString());
        document->open();
        rmf.addTitlePage(*document, ota.getTopicString());
        doSelectedMessages();
    } catch (const DocumentFileNotFound& e) {
        if (FileDescriptors::isExhausted(e.error()))
            FileDescriptors::tellExhausted(*labels, parent.data());
        else
            reportFailure(QStringLiteral("MQReportForTopic: run: FileNotFoundException: "),
                          QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        reportFailure(QStringLiteral("MQReportForTopic: run: DocumentException: "), QString::fromUtf8(e.what()));
    }
    // Outside the try on purpose: the monitor must stop and the document must be closed after an
    // exception too.
    finish();
}

bool MQTTReportForTopic::doSelectedMessages() {
    bool written = false;
    for (const auto& message : mqttMsgs) {
        // Counted before the call, so numbering starts at 1 and a failed message uses up its
        // number: if the third of 5 fails, the next ones are still passed 4 and 5.
        ++totalGets;
        if (rmf.handleCreateContent(*document, *message, totalGets))
            written = true;
        else
            ++failed_;
        dpm->updateTarget();
    }
    return written;
}

void MQTTReportForTopic::finish() {
    dpm->setStop();
    bool closed = true;
    if (document) {
        try {
            document->close();
        } catch (const std::exception& e) {
            // A document that failed to close is treated as unusable, however many messages went
            // in, and is removed below.
            closed = false;
            reportFailure(QStringLiteral("MQReportForTopic: run: DocumentException: "), QString::fromUtf8(e.what()));
        }
    }
    // With 5 messages and 2 failures written is 3, so the file stays and the box names 2 and 5. An
    // empty list gives 0, and the file with just its title page is removed.
    const int written = totalGets - failed_;
    if (document && closed && written > 0) {
        if (failed_ == 0)
            showBox(labels->format(QStringLiteral("lbl.successfullycreated"), {ro.outputFilename}),
                    QStringLiteral("popup.generatereport"), StandardBoxes::INFORMATION_MESSAGE);
        else
            showBox(labels->format(QStringLiteral("popup.reportincomplete"),
                                   {QString::number(failed_), QString::number(totalGets), ro.outputFilename}),
                    QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
        return;
    }
    // Nothing usable was written: leave no file behind (a file that could not be created is not ours).
    if (document)
        QFile::remove(ro.outputFilename);
}

void MQTTReportForTopic::reportFailure(const QString& prefix, const QString& message) {
    Logger::log(className(), QStringLiteral("run"), QStringLiteral("MQReportForTopic : ") + message);
    showBox(prefix + message, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE);
}
