#pragma once

#include "objects/TolvexConstants.h"

#include <QChar>
#include <QString>

// A report request as the report dialog fills it: the document type, whether every chapter gets the
// message header table, how payloads are shown, and the output file.
class ReportObject {
public:
    int docType = TolvexConstants::DOC_TYPE_PDF;
    bool includeMP = false;
    QChar dataFromat = QChar(TolvexConstants::DATA_FORMAT_RAW);
    QString outputFilename = QStringLiteral("report.pdf");
};
