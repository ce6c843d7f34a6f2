#pragma once

#include <QPlainTextEdit>
#include <QRectF>

#include <memory>

class QPainter;
class QPrinter;

// A text that prints itself as pages: each page starts with the heading line "Page n of m" followed by
// five blanks and the header, then as many lines of the text, in the area's font at 9 points, as fit
// between half-inch margins. Lines are neither wrapped nor clipped; tabs and line breaks print as blanks.
class SimplePrintableJTextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "SimplePrintableJTextArea";
    enum PageResult { PAGE_EXISTS = 0, NO_SUCH_PAGE = 1 };

    SimplePrintableJTextArea(QWidget* parent = nullptr);
    explicit SimplePrintableJTextArea(const QString& text, QWidget* parent = nullptr);

    // Shows the platform's print dialog (without blocking); a confirmed job prints on a thread of its own.
    // Answers true in every case; failures go to the log.
    bool print();
    bool print(const QString& header);

    // Prints every page into the printer, on the calling thread (any thread: it touches no widget).
    // Answers the number of pages, or -1 when the printer could not be painted on.
    static int printTo(QPrinter& printer, const QString& text, const QFont& font, const QString& header);
    int printTo(QPrinter& printer) const { return printTo(printer, toPlainText(), font(), header_); }

    // Renders page p (0-based) with the painter in points, origin at the imageable area's top-left.
    static PageResult printPage(QPainter& painter, const QStringList& lines, const QFont& printFont, double height,
                                const QString& header, int pageIndex);
    static int linesPerPage(const QFont& printFont, double height, QPaintDevice* device);
    // The lines of a text as printed: the empty line after a final line break is not one.
    static QStringList printLines(const QString& text);
    static QFont printFontOf(const QFont& font);
    // Letter paper, portrait, a quarter-inch printable-area margin: 8.0 x 10.5 inches.
    static void setUpPage(QPrinter& printer);

    static constexpr int inchesToPage(double inches) { return int(inches * 72); }
    const QString& getHeader() const { return header_; }
    const QString& getJobName() const { return jobName_; }
    void setJobName(const QString& name) { jobName_ = name; }

    static inline const int left_margin = inchesToPage(0.5);
    static inline const int right_margin = inchesToPage(0.5);
    static inline const int top_margin = inchesToPage(0.5);
    static inline const int bottom_margin = inchesToPage(0.5);

private:
    QString header_;
    QString jobName_;
};
