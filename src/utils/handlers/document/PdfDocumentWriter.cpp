/*
 * Lays a document out on A4 pages and paints it into a PDF as the pieces arrive. An active
 * painter_ means the document is open; the write methods check it, and open and close begin and
 * end it. Text and tables flow down the page at y, and newPage is called when the next line or row
 * does not fit. pageHasContent_ guards those breaks, so that an untouched page is not left behind
 * empty. The page event helper gets its turn on a page before the page is left.
 */
#include "utils/handlers/document/PdfDocumentWriter.h"

#include "utils/handlers/document/DocumentException.h"

#include <QPageSize>
#include <QTextLayout>
#include <QTextOption>

#include <memory>

// The layout is held by a shared pointer because a QTextLayout cannot be copied, while cells are
// copied into their row.
struct PdfDocumentWriter::Cell {
    std::shared_ptr<QTextLayout> layout;
    double width = 0;
    bool shaded = false;
};

// One laid out table row; height is that of its tallest cell with the padding above and below.
struct PdfDocumentWriter::Row {
    QList<Cell> cells;
    double height = 0;
    double padding = 0;
    double borderWidth = 0;
    bool header = false;
};

namespace {

// Line breaks become line separators; other control characters would reach the page as boxes or
// nothing at all, so they show as the replacement character.
QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // "\r\n" is one break: the "\r" is skipped and the "\n" after it adds the separator.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                continue;
            out += QChar::LineSeparator;
        } else if (c == u'\n') {
            out += QChar::LineSeparator;
        } else if (c == u'\t') {
            out += c;
        } else if (c.category() == QChar::Other_Control) {
            out += QChar::ReplacementCharacter;
        } else {
            out += c;
        }
    }
    return out;
}

std::shared_ptr<QTextLayout> layoutText(const DocParagraph& paragraph, double width, QPaintDevice* device) {
    auto layout = std::make_shared<QTextLayout>(printable(paragraph.text), paragraph.font.toQFont(), device);
    QTextOption option(paragraph.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Without the cache QTextLayout drops most of its work at endLayout and has to shape the text
    // again when it is drawn.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width decides how much text the line takes, so it must be set before createLine can
        // find the start of the next one.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return layout;
}

double layoutHeight(const QTextLayout& layout) {
    return layout.lineCount() == 0 ? 0 : layout.boundingRect().height();
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

// pageEvents may be null. Otherwise it must live until close, which calls it for the last page.
PdfDocumentWriter::PdfDocumentWriter(const QString& path, PageEventHelper* pageEvents)
    : DocumentWriter(path), pageEvents_(pageEvents) {}

// The painter must end before pdf_, the device it paints on, is destroyed. A document dropped
// without close gets no event for its last page.
PdfDocumentWriter::~PdfDocumentWriter() {
    if (painter_.isActive())
        painter_.end();
}

void PdfDocumentWriter::open(const DocMetadata& metadata) {
    pdf_ = std::make_unique<QPdfWriter>(&file);
    pdf_->setPageSize(QPageSize(QPageSize::A4));
    // With no margins here, width() and height() cover the whole sheet, and the writer's own
    // margins are taken off in contentWidth and contentBottom.
    pdf_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // At 72 dots per inch one unit is one point, so font sizes, padding and spacing serve directly
    // as coordinates; A4 is about 595 by 842.
    pdf_->setResolution(72);
    pdf_->setTitle(metadata.title);
    pdf_->setCreator(metadata.creator);
    // Qt does not fill this packet from setTitle and setCreator, so it repeats both values and
    // adds subject, author and keywords.
    pdf_->setDocumentXmpMetadata(xmpMetadata(metadata));
    if (!painter_.begin(pdf_.get()))
        throw DocumentException(file.fileName() + QStringLiteral(": the PDF page cannot be drawn on"));
    pageNumber_ = 1;
    y = topMargin();
    pageHasContent_ = false;
}

void PdfDocumentWriter::write(const DocElement& element) {
    if (!painter_.isActive())
        throw DocumentException(QStringLiteral("The document is not open."));
    // A page break counts only when something is on the page, so two breaks in a row leave no
    // blank page between them.
    if (const auto* paragraph = std::get_if<DocParagraph>(&element))
        writeParagraph(*paragraph);
    else if (const auto* table = std::get_if<DocTable>(&element))
        writeTable(*table);
    else if (pageHasContent_)
        newPage();
}

void PdfDocumentWriter::write(const DocChapter& chapter) {
    if (!painter_.isActive())
        throw DocumentException(QStringLiteral("The document is not open."));
    // A first chapter stays on the first page if nothing was written there yet.
    if (pageHasContent_)
        newPage();
    DocParagraph title = chapter.title;
    title.text = chapterHeading(chapter);
    writeParagraph(title, 0, 6);
    for (int i = 0; i < chapter.sections.size(); ++i) {
        DocParagraph heading = chapter.sections[i].title;
        heading.text = sectionHeading(chapter, i);
        writeParagraph(heading, 8, 4);
        for (const DocElement& element : chapter.sections[i].elements)
            write(element);
    }
}

void PdfDocumentWriter::close() {
    if (!painter_.isActive())
        return;
    // The order matters: the helper needs the active painter, the painter must end before its
    // device goes, and the file is closed after the PDF has been written to it.
    endPage();
    painter_.end();
    pdf_.reset();
    finishFile();
}

// Gives 0 before open and after close, when there is no page.
double PdfDocumentWriter::pageWidth() const {
    return pdf_ ? pdf_->width() : 0;
}

double PdfDocumentWriter::pageHeight() const {
    return pdf_ ? pdf_->height() : 0;
}

double PdfDocumentWriter::contentWidth() const {
    return pageWidth() - leftMargin() - rightMargin();
}

double PdfDocumentWriter::contentBottom() const {
    return pageHeight() - bottomMargin();
}

void PdfDocumentWriter::writeParagraph(const DocParagraph& paragraph, double spaceBefore, double spaceAfter) {
    // At the top of a page the space is left out, so a heading starts right at the margin.
    if (pageHasContent_)
        y += spaceBefore;
    auto layout = layoutText(paragraph, contentWidth(), pdf_.get());
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        // A line too tall for even an empty page is drawn anyway; without the second test it would
        // ask for a new page in vain.
        if (y + line.height() > contentBottom() && pageHasContent_)
            newPage();
        // draw adds the line's own place in the layout, so that is taken off first: a line at 28
        // in its layout, due at y = 100, is drawn from 72.
        line.draw(&painter_, QPointF(leftMargin(), y - line.y()));
        y += line.height();
        pageHasContent_ = true;
    }
    y += spaceAfter;
}

QList<PdfDocumentWriter::Row> PdfDocumentWriter::layoutRows(const DocTable& table, double totalWidth) const {
    QList<Row> rows;
    double sum = 0;
    for (double w : table.relativeWidths)
        sum += w;
    if (table.columns() == 0 || sum <= 0)
        return rows;
    for (int r = 0; r < table.rows(); ++r) {
        Row row;
        row.padding = table.padding;
        row.borderWidth = table.borderWidth;
        row.header = r < table.headerRows;
        for (int c = 0; c < table.columns(); ++c) {
            const qsizetype index = qsizetype(r) * table.columns() + c;
            Cell cell;
            // Columns share the width by weight: 500 points with weights 2 and 3 give 200 and 300.
            cell.width = totalWidth * table.relativeWidths[c] / sum;
            const DocCell source = index < table.cells.size() ? table.cells[index] : DocCell{};
            cell.shaded = source.shaded;
            // Padding comes off both sides; the lower limit of 1 gives the text a positive width
            // even in a column narrower than its padding.
            cell.layout = layoutText(source.content, std::max(1.0, cell.width - 2 * table.padding), pdf_.get());
            row.height = std::max(row.height, layoutHeight(*cell.layout) + 2 * table.padding);
            row.cells.append(cell);
        }
        rows.append(row);
    }
    return rows;
}

// Shading is painted first, then the border, then the text, since each would be covered by a later
// fill.
void PdfDocumentWriter::drawRow(const Row& row, double x, double top) {
    for (const Cell& cell : row.cells) {
        const QRectF box(x, top, cell.width, row.height);
        if (cell.shaded)
            painter_.fillRect(box, QColor(224, 224, 224));
        if (row.borderWidth > 0) {
            painter_.setPen(QPen(Qt::black, row.borderWidth));
            painter_.drawRect(box);
        }
        cell.layout->draw(&painter_, QPointF(x + row.padding, top + row.padding));
        x += cell.width;
    }
}

void PdfDocumentWriter::writeTable(const DocTable& table) {
    const double totalWidth = contentWidth() * table.widthPercent / 100.0;
    // Centres the table: at 80 percent of 500 points it is 400 wide and starts 50 points in.
    const double x = leftMargin() + (contentWidth() - totalWidth) / 2;
    const QList<Row> rows = layoutRows(table, totalWidth);
    for (const Row& row : rows) {
        // Rows are not split between pages; one that does not fit moves to the next page as a
        // whole.
        if (y + row.height > contentBottom() && pageHasContent_) {
            newPage();
            if (!row.header)
                for (const Row& header : rows) {
                    // Header rows come first in the list, so the first other row ends the repeat.
                    // A header row that itself starts the page is not preceded by copies.
                    if (!header.header)
                        break;
                    drawRow(header, x, y);
                    y += header.height;
                }
        }
        drawRow(row, x, y);
        y += row.height;
        pageHasContent_ = true;
    }
}

// Draws at a fixed place without page breaks and leaves y and pageHasContent_ alone, so the flow
// of the page is not disturbed.
void PdfDocumentWriter::drawTable(const DocTable& table, QPointF topLeft, double totalWidth) {
    double top = topLeft.y();
    for (const Row& row : layoutRows(table, totalWidth)) {
        drawRow(row, topLeft.x(), top);
        top += row.height;
    }
}

void PdfDocumentWriter::newPage() {
    // Comes before the page change, so the helper draws on the finished page while pageNumber_
    // still holds its number. y and pageHasContent_ are also unchanged then, so a write from the
    // helper could find the page full and enter newPage again.
    endPage();
    if (!pdf_->newPage())
        throw DocumentException(file.fileName() + QStringLiteral(": no new page"));
    ++pageNumber_;
    y = topMargin();
    pageHasContent_ = false;
}

void PdfDocumentWriter::endPage() {
    if (pageEvents_)
        pageEvents_->onEndPage(*this);
}

QByteArray PdfDocumentWriter::xmpMetadata(const DocMetadata& m) {
    // The values are escaped because they land inside XML, and they go in with one arg call so
    // that a %2 in a title stays as text.
    const QString xmp =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                       "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                       "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                       "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
                       "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
                       "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
                       "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>"
                       "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>"
                       "<pdf:Keywords>%4</pdf:Keywords><xmp:CreatorTool>%5</xmp:CreatorTool>"
                       "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
            .arg(xmlEscaped(m.title), xmlEscaped(m.subject), xmlEscaped(m.author), xmlEscaped(m.keywords),
                 xmlEscaped(m.creator));
    return xmp.toUtf8();
}
