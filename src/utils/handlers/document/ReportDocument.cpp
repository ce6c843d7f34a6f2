/*
 * Guards the writer with two flags that are never reset: pieces reach it only after its open
 * returned without throwing and before close, and closing an unopened document leaves the writer
 * alone.
 */
#include "utils/handlers/document/ReportDocument.h"

#include "utils/handlers/document/DocumentException.h"

void ReportDocument::open() {
    if (opened_)
        return;
    writer->open(meta_);
    opened_ = true;
}

void ReportDocument::add(const DocElement& element) {
    if (!isOpen())
        throw DocumentException(QStringLiteral("The document is not open."));
    writer->write(element);
}

void ReportDocument::add(const DocChapter& chapter) {
    if (!isOpen())
        throw DocumentException(QStringLiteral("The document is not open."));
    writer->write(chapter);
}

void ReportDocument::close() {
    if (closed)
        return;
    // Set before the writer finishes, so a throw there is not followed by a second attempt.
    closed = true;
    if (opened_)
        writer->close();
}
