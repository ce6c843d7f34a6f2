#pragma once

#include "utils/handlers/document/DocumentWriter.h"
#include "utils/handlers/document/PageEventHelper.h"

#include <QPainter>
#include <QPdfWriter>

#include <memory>

class QTextLayout;

// PDF on A4 with half-inch margins, laid out here: paragraphs break into lines and lines onto pages,
// table rows move to the next page whole (with the header rows again), a chapter starts a new page.
// The page helper is told at the end of every page and may draw on it through drawTable.
class PdfDocumentWriter : public DocumentWriter {
public:
    static constexpr double MARGIN = 36;

    PdfDocumentWriter(const QString& path, PageEventHelper* pageEvents = nullptr);
    ~PdfDocumentWriter() override;

    void open(const DocMetadata& metadata) override;
    void write(const DocElement& element) override;
    void write(const DocChapter& chapter) override;
    void close() override;

    int getPageNumber() const { return pageNumber_; }
    double pageWidth() const;
    double pageHeight() const;
    double leftMargin() const { return MARGIN; }
    double rightMargin() const { return MARGIN; }
    double topMargin() const { return MARGIN; }
    double bottomMargin() const { return MARGIN; }
    // Draws every row of the table at that top-left corner, outside the page flow.
    void drawTable(const DocTable& table, QPointF topLeft, double totalWidth);

private:
    struct Cell;
    struct Row;

    void writeParagraph(const DocParagraph& paragraph, double spaceBefore = 0, double spaceAfter = 0);
    void writeTable(const DocTable& table);
    void newPage();
    void endPage();
    double contentWidth() const;
    double contentBottom() const;
    QList<Row> layoutRows(const DocTable& table, double totalWidth) const;
    void drawRow(const Row& row, double x, double y);
    static QByteArray xmpMetadata(const DocMetadata& metadata);

    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    PageEventHelper* pageEvents_;
    int pageNumber_ = 0;
    double y = MARGIN;
    bool pageHasContent_ = false;
};
