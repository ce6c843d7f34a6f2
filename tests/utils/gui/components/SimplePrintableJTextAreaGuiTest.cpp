/*
 * Prints text to PDF files through SimplePrintableJTextArea and reads them back with the external
 * program pdftotext to check page counts, headings, line order and spacing. The number of lines on
 * a page depends on the font, so it is worked out at run time with the class's own page setup and
 * the test texts are sized from it. The files go into one temporary directory that lives as long
 * as the test object.
 */
#include "support/TestMain.h"

#include "utils/gui/components/SimplePrintableJTextArea.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

class SimplePrintableJTextAreaGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Pages of a PDF as pdftotext reads them back.
    static QStringList pdfPages(const QString& file, const QString& mode = "-layout") {
        QProcess p;
        // The closing "-" sends the result to standard output. The -layout mode keeps columns
        // apart by blanks, which the heading checks rely on.
        p.start("pdftotext", {mode, file, "-"});
        // A failed run comes back as one page holding the error text, so the reason appears in the
        // message of the check that fails next.
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return {"pdftotext failed: " + QString::fromUtf8(p.readAllStandardError())};
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        // pdftotext ends each page with a form feed, so two pages split into three pieces; the
        // empty last piece is dropped.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Numbers have four digits to suit the pattern that finds them again. The text ends with a
    // line break, which must not count as a further line.
    static QString numbered(int n) {
        QStringList all;
        for (int i = 1; i <= n; ++i)
            all << QString("line %1 of the text").arg(i, 4, 10, QChar('0'));
        return all.join('\n') + '\n';
    }

    // Works out the lines that fit on a page with the same output format, resolution and page
    // setup as the printing slot, as other settings could give another count.
    static int perPage(const QFont& font) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        SimplePrintableJTextArea::setUpPage(printer);
        const double height = printer.pageLayout().paintRect(QPageLayout::Point).height();
        return SimplePrintableJTextArea::linesPerPage(SimplePrintableJTextArea::printFontOf(font), height, &printer);
    }

private slots:
    void pageGeometry() {
        QCOMPARE(SimplePrintableJTextArea::inchesToPage(0.5), 36);
        // A point is 1/72 inch: 1.99 * 72 is 143.28, which becomes the whole number 143.
        QCOMPARE(SimplePrintableJTextArea::inchesToPage(1.99), 143);
        QPrinter printer;
        SimplePrintableJTextArea::setUpPage(printer);
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        QCOMPARE(area, QRectF(18, 18, 576, 756)); // 8.0 x 10.5 inches at a quarter inch
        SimplePrintableJTextArea text("x");
        QVERIFY(text.getJobName().startsWith("Print Job for "));
    }

    void pagesAndHeadings_data() {
        QTest::addColumn<int>("pagesOfLines"); // lines = pagesOfLines * L + extra
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("pages");
        QTest::newRow("one line") << 0 << 1 << 1;
        QTest::newRow("exactly one page") << 1 << 0 << 1;
        QTest::newRow("one more line") << 1 << 1 << 2;
        QTest::newRow("exactly two pages") << 2 << 0 << 2;
        QTest::newRow("two pages and twenty lines") << 2 << 20 << 3;
    }

    // With L lines to a page, the last row prints 2 * L + 20 lines; were L 60, that would be 140
    // lines on pages of 60, 60 and 20.
    void pagesAndHeadings() {
        QFETCH(int, pagesOfLines);
        QFETCH(int, extra);
        QFETCH(int, pages);
        SimplePrintableJTextArea area;
        const int L = perPage(area.font());
        // The expected figures all come from L, which the class itself computes, so a senseless
        // value has to be caught here first.
        QVERIFY2(L > 40 && L < 100, qPrintable(QString::number(L)));
        const int n = pagesOfLines * L + extra;
        area.setPlainText(numbered(n));

        // The row's name goes into the file name, so rows do not overwrite each other's output.
        const QString file = dir_.filePath(QString("p%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        SimplePrintableJTextArea::setUpPage(printer);
        QCOMPARE(area.printTo(printer), pages);

        const QStringList text = pdfPages(file);
        QCOMPARE(text.size(), pages);
        const QRegularExpression lineRe("line (\\d{4}) of the text");
        int expectedLine = 1;
        for (int p = 0; p < pages; ++p) {
            // Empty rows are skipped because the gap between heading and text may come back as
            // blank lines.
            const QStringList rows = text[p].split('\n', Qt::SkipEmptyParts);
            QVERIFY(!rows.isEmpty());
            QCOMPARE(rows.first().trimmed(), QString("Page %1 of %2").arg(p + 1).arg(pages));
            // Pages before the last are full; the last one holds what remains.
            const int onPage = p < pages - 1 ? L : n - (pages - 1) * L;
            int seen = 0;
            for (const QString& row : rows.mid(1)) {
                const auto m = lineRe.match(row);
                QVERIFY2(m.hasMatch(), qPrintable(row));
                // The counter runs on across pages, so a line lost or printed twice at a page
                // break is noticed.
                QCOMPARE(m.captured(1).toInt(), expectedLine++);
                ++seen;
            }
            QCOMPARE(seen, onPage);
        }
        QCOMPARE(expectedLine, n + 1);
    }

    void headerTabsAndEmptyText() {
        const QString file = dir_.filePath("header.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        SimplePrintableJTextArea::setUpPage(printer);
        QCOMPARE(SimplePrintableJTextArea::printTo(printer, "a\tb", QFont("Monospace"), "T"), 1);
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains(QRegularExpression("Page 1 of 1 +T")), qPrintable(pages[0]));
        QVERIFY2(pages[0].contains(QRegularExpression("a +b")), qPrintable(pages[0]));
        // five blanks between the count and the header: read the words' places back
        QProcess box;
        // Blanks in the -layout text are approximate, so the gap is measured from the word
        // positions that -bbox writes.
        box.start("pdftotext", {"-bbox", file, "-"});
        QVERIFY(box.waitForFinished(20000));
        const QString html = QString::fromUtf8(box.readAllStandardOutput());
        QHash<QString, QPair<double, double>> words; // text -> xMin, xMax (the last of equal words)
        QRegularExpression wordRe("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<");
        for (auto it = wordRe.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words[m.captured(3)] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
        QVERIFY2(words.contains("Page") && words.contains("1") && words.contains("T"), qPrintable(html));
        // "Page" has four letters of equal width, so a quarter of its width is one character.
        const double charWidth = (words["Page"].second - words["Page"].first) / 4; // a fixed-width face
        // The heading holds "1" twice, and the later one, the page total, is the entry kept; its
        // right edge is where the gap starts.
        const double gap = words["T"].first - words["1"].second;
        // Half a character of tolerance allows for rounding but still tells five blanks from four
        // or six.
        QVERIFY2(qAbs(gap - 5 * charWidth) < charWidth / 2, qPrintable(QString::number(gap / charWidth)));

        const QString empty = dir_.filePath("empty.pdf");
        // The same printer is used again, so it needs a new file name or it would write over the
        // first PDF.
        printer.setOutputFileName(empty);
        QCOMPARE(SimplePrintableJTextArea::printTo(printer, "", QFont("Monospace"), "MQ Message"), 1);
        const QStringList one = pdfPages(empty);
        QCOMPARE(one.size(), 1);
        // The pattern is anchored at both ends, so anything printed besides the heading would fail
        // it.
        QVERIFY2(QRegularExpression("^Page 1 of 1 +MQ Message$").match(one[0].trimmed()).hasMatch(),
                 qPrintable(one[0])); // the heading alone
    }

    // The final break matters for the page count too: if it made a line, a text of exactly one
    // page would spill onto a second.
    void printLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("final break is no line") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("CRLF") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty lines inside stay") << "a\n\nb" << QStringList{"a", "", "b"};
    }

    void printLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SimplePrintableJTextArea::printLines(text), lines);
    }
};

TOLVEX_TEST_MAIN_GUI(SimplePrintableJTextAreaGuiTest)
#include "SimplePrintableJTextAreaGuiTest.moc"
