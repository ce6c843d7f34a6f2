/*
 * Prints plain text from a snapshot. print() copies text, font and header, opens the dialog and,
 * once accepted, starts a thread that runs printTo; that splits the text with printLines, counts
 * the pages and calls printPage for each. The painter is scaled to points, so page height, margins
 * and font size share one unit. printPage works out lines per page and page count again by itself,
 * so its formulas must stay equal to those in linesPerPage and printTo.
 */
#include "utils/gui/components/SimplePrintableJTextArea.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>

namespace {
// Distance between baselines: a height of 11 with a leading of 2 gives 10. It is at least 1
// because callers divide by it.
int lineStep(const QFontMetrics& metrics) {
    return qMax(1, metrics.height() - metrics.leading() / 2);
}
} // namespace

SimplePrintableJTextArea::SimplePrintableJTextArea(QWidget* parent) : SimplePrintableJTextArea(QString(), parent) {}

SimplePrintableJTextArea::SimplePrintableJTextArea(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent), jobName_("Print Job for " + SystemProperties::getProperty("user.name")) {}

QFont SimplePrintableJTextArea::printFontOf(const QFont& font) {
    QFont printFont = font;
    // Painting is done in points, so a pixel size of 9 is 9 points on every device.
    printFont.setPixelSize(9);
    return printFont;
}

QStringList SimplePrintableJTextArea::printLines(const QString& text) {
    QString plain = text;
    // The pair goes first; otherwise its two characters would count as two line breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace('\r', '\n');
    QStringList lines = plain.split('\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // Covers an empty text and also a lone line break, which the step above has cut to one empty
    // line. Both print as a single page with just the heading.
    if (lines.size() == 1 && lines.first().isEmpty())
        lines.clear();
    return lines;
}

int SimplePrintableJTextArea::linesPerPage(const QFont& printFont, double height, QPaintDevice* device) {
    const QFontMetrics metrics(printFont, device);
    // Letter paper with the margins of setUpPage is 756 points high; less 72 for the text margins
    // that leaves 684, so a step of 10 gives 68 lines.
    return qMax(1, (int(height) - top_margin - bottom_margin) / lineStep(metrics));
}

// print() calls this before the dialog opens, so these are starting values; printTo reads the page
// layout again afterwards.
void SimplePrintableJTextArea::setUpPage(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                      QPageLayout::Point));
    printer.setCopyCount(1);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    printer.setPrintRange(QPrinter::AllPages);
}

SimplePrintableJTextArea::PageResult SimplePrintableJTextArea::printPage(QPainter& painter, const QStringList& lines,
                                                                         const QFont& printFont, double height,
                                                                         const QString& header, int pageIndex) {
    const QFontMetrics metrics(printFont, painter.device());
    const int step = lineStep(metrics);
    const int perPage = qMax(1, (int(height) - top_margin - bottom_margin) / step);
    // Rounds up: 137 lines at 68 a page give (137 + 67) / 68 = 3 pages.
    const int pages = qMax<qsizetype>(1, (lines.size() + perPage - 1) / perPage);
    if (pageIndex < 0 || pageIndex >= pages)
        return NO_SUCH_PAGE;
    painter.setFont(printFont);
    painter.setPen(Qt::black);
    const QString heading =
        "Page " + QString::number(pageIndex + 1) + " of " + QString::number(pages) + "     " + header;
    painter.drawText(left_margin, top_margin - step / 2, heading);
    int baseline = top_margin + step;
    const qsizetype first = qsizetype(pageIndex) * perPage;
    for (qsizetype i = first; i < first + perPage && i < lines.size(); ++i) {
        // Holds only when the page is too low for a single line and perPage was raised to 1; that
        // line is then left out.
        if (baseline > int(height) - bottom_margin)
            break;
        QString line = lines.at(i);
        line.replace('\t', ' ');
        painter.drawText(left_margin, baseline, line);
        baseline += step;
    }
    return PAGE_EXISTS;
}

int SimplePrintableJTextArea::printTo(QPrinter& printer, const QString& text, const QFont& font,
                                      const QString& header) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        Logger::log(MY_NAME, "printTo", "Error: the printer could not be opened");
        return -1;
    }
    // At 600 dots per inch the scale is 8.33, which makes one painter unit one point.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const QFont printFont = printFontOf(font);
    const QStringList lines = printLines(text);
    const int perPage = linesPerPage(printFont, area.height(), &printer);
    const int pages = int(qMax<qsizetype>(1, (lines.size() + perPage - 1) / perPage));
    for (int page = 0; page < pages; ++page) {
        // The painter begins on the first page, so a new one is requested only from the second on.
        if (page > 0 && !printer.newPage()) {
            Logger::log(MY_NAME, "printTo", "Error: no new page");
            painter.end();
            return page;
        }
        painter.save();
        printPage(painter, lines, printFont, area.height(), header, page);
        painter.restore();
    }
    painter.end();
    return pages;
}

bool SimplePrintableJTextArea::print() {
    // The lambdas below share the printer, so it outlives this call and the self-deleting dialog
    // while the job prints.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPage(*printer);
    printer->setDocName(jobName_);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString text = toPlainText();
    const QFont textFont = font();
    const QString header = header_;
    connect(dialog, &QDialog::accepted, this, [printer, text, textFont, header] {
        QThread* job = QThread::create([printer, text, textFont, header] {
            if (printTo(*printer, text, textFont, header) < 0)
                Logger::log(MY_NAME, "print", "Error: printing failed");
        });
        // The thread has no parent, so its own finished signal has to delete it.
        QObject::connect(job, &QThread::finished, job, &QObject::deleteLater);
        job->start();
    });
    dialog->open();
    return true;
}

bool SimplePrintableJTextArea::print(const QString& header) {
    header_ = header;
    return print();
}
