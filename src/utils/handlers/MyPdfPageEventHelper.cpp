/*
 * Draws a two-cell footer under the text area each time a page after the first ends. The
 * constructor loads the language bundle through setMyLang(), and onEndPage() reads its page text
 * from that bundle. Page number and geometry come from the writer passed in, so the bundle is the
 * only state kept between pages.
 */
#include "utils/handlers/MyPdfPageEventHelper.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/document/PdfDocumentWriter.h"

#include <QLocale>

#include <cstdio>
#include <exception>

MyPdfPageEventHelper::MyPdfPageEventHelper() {
    Logger::log(QString::fromLatin1(MY_NAME), QStringLiteral("<init>"), QString());
    setMyLang();
}

void MyPdfPageEventHelper::setMyLang() {
    labels = LanguageBundle::load(QString::fromLatin1(LanguageBundle::UTILS), QLocale());
}

void MyPdfPageEventHelper::onEndPage(PdfDocumentWriter& writer) {
    Logger::log(QString::fromLatin1(MY_NAME), QStringLiteral("onEndPage"), QString());
    const int page = writer.getPageNumber();
    if (page == 1)
        return;
    try {
        const DocFont font{DocFont::Helvetica, 9, false, false};
        DocTable footer;
        footer.relativeWidths = {50, 50};
        footer.widthPercent = 100;
        footer.padding = 2;
        footer.borderWidth = 0.5;
        footer.addCell({QString::fromLatin1(COMPANY), font, Qt::AlignLeft});
        footer.addCell({labels->format(QStringLiteral("pane.page"), {QString::number(page)}), font, Qt::AlignRight});
        const double width = writer.pageWidth() - writer.leftMargin() - writer.rightMargin();
        // The y value is the lower edge of the text area, so the table lies in the bottom margin.
        writer.drawTable(footer, QPointF(writer.leftMargin(), writer.pageHeight() - writer.bottomMargin()), width);
    } catch (const std::exception& e) {
        // A footer that throws a standard exception costs the page its footer, not the whole
        // report.
        std::fprintf(stderr, "%s: onEndPage: %s\n", MY_NAME, e.what());
    }
}
