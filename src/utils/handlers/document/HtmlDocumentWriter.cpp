/*
 * Writes a document as one HTML page, piece by piece. open sends the head and sets opened_, which
 * both write methods require; close sends the end tags and clears it. Each piece is built as a
 * string by the paragraph and table helpers, with its text passed through escaped, and goes out as
 * UTF-8. A chapter is a div that holds its headings and passes its elements on to the element
 * writer.
 */
#include "utils/handlers/document/HtmlDocumentWriter.h"

#include "utils/handlers/document/DocumentException.h"

namespace {

QString meta(const char* name, const QString& content) {
    // Both values go in with one arg call, so a %1 inside the content is left as it is.
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>\n")
        .arg(QLatin1String(name), HtmlDocumentWriter::escaped(content));
}

QString cssFamily(const DocFont& font) {
    switch (font.face) {
    case DocFont::Helvetica:
        return QStringLiteral("Helvetica, Arial, sans-serif");
    case DocFont::Courier:
        // The names are in single quotes because the style attribute around them uses double
        // quotes.
        return QStringLiteral("'Courier New', Courier, monospace");
    case DocFont::TimesRoman:
        break;
    }
    return QStringLiteral("'Times New Roman', Times, serif");
}

QString cssAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    // Justified text ends here too, since only the centre and right flags are tested.
    return QStringLiteral("left");
}

} // namespace

QString HtmlDocumentWriter::escaped(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        case u'\t':
        case u'\n':
            out += c;
            break;
        case u'\r':
            // "\r\n" and a lone "\r" both give one "\n": before a "\n" the "\r" is dropped,
            // elsewhere it is replaced.
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                out += u'\n';
            break;
        default:
            // Tab and the line ends were handled above, so this takes only the other control
            // characters.
            if (c.category() == QChar::Other_Control) {
                out += QChar::ReplacementCharacter;
            } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                // Takes the low half along with the high one; left to the next round, it would
                // count as a lone surrogate and be replaced.
                out += text[++i];
            } else if (c.isSurrogate()) {
                // Half a pair has no valid UTF-8 form.
                out += QChar::ReplacementCharacter;
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Names that differ only in the kind of blank share one id: "a b" and "a", tab, "b" both become
// "a_b". A link must put its target through the same change to reach the chapter.
QString HtmlDocumentWriter::anchorId(const QString& name) {
    QString id = name;
    for (QChar& c : id)
        if (c.isSpace())
            c = u'_';
    return escaped(id);
}

QString HtmlDocumentWriter::style(const DocParagraph& p) {
    QString css = QStringLiteral("font-family: %1; font-size: %2pt; text-align: %3;")
                      .arg(cssFamily(p.font))
                      .arg(p.font.size)
                      .arg(cssAlignment(p.alignment));
    // The normal weight is spelled out because browsers show h1, h2 and th in bold by default.
    css += p.font.bold ? QStringLiteral(" font-weight: bold;") : QStringLiteral(" font-weight: normal;");
    if (p.font.italic)
        css += QStringLiteral(" font-style: italic;");
    return css;
}

// pre-wrap keeps the line breaks and runs of blanks in the text, which HTML would otherwise fold
// into single blanks.
QString HtmlDocumentWriter::paragraph(const DocParagraph& p, const QString& tag) const {
    return QStringLiteral("<%1 style=\"%2 white-space: pre-wrap; margin: 0;\">%3</%1>\n")
        .arg(tag, style(p), escaped(p.text));
}

QString HtmlDocumentWriter::table(const DocTable& t) const {
    double sum = 0;
    for (double w : t.relativeWidths)
        sum += w;
    // A table without columns or with no positive total width gives no output, which also keeps
    // the division below away from zero.
    if (t.columns() == 0 || sum <= 0)
        return {};
    QString out =
        QStringLiteral("<table style=\"width: %1%; border-collapse: collapse;\">\n<colgroup>").arg(t.widthPercent);
    // Widths are shares of their sum: 1 and 3 become 25.0% and 75.0%.
    for (double w : t.relativeWidths)
        out += QStringLiteral("<col style=\"width: %1%;\"/>").arg(100.0 * w / sum, 0, 'f', 1);
    out += QStringLiteral("</colgroup>\n");
    const QString border =
        t.borderWidth > 0 ? QStringLiteral("border: %1pt solid black; ").arg(t.borderWidth) : QString();
    for (int r = 0; r < t.rows(); ++r) {
        const bool header = r < t.headerRows;
        if (r == 0 && header)
            out += QStringLiteral("<thead>\n");
        // With one header row out of three, row 0 goes into thead and tbody opens at row 1;
        // without header rows it opens at row 0.
        if (r == t.headerRows)
            out += QStringLiteral("<tbody>\n");
        out += QStringLiteral("<tr>");
        for (int c = 0; c < t.columns(); ++c) {
            const qsizetype index = qsizetype(r) * t.columns() + c;
            // The last row may be short: five cells in two columns make three rows, and index 5
            // gets an empty cell.
            const DocCell cell = index < t.cells.size() ? t.cells[index] : DocCell{};
            const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
            // The cell text goes in with the last arg call, so percent signs in it are not read as
            // place markers.
            out += QStringLiteral("<%1 style=\"%2padding: %3pt;%4 %5 white-space: pre-wrap;\">%6</%1>")
                       .arg(tag, border)
                       .arg(t.padding)
                       .arg(cell.shaded ? QStringLiteral(" background-color: #e0e0e0;") : QString(),
                            style(cell.content), escaped(cell.content.text));
        }
        out += QStringLiteral("</tr>\n");
        if (header && r + 1 == t.headerRows)
            out += QStringLiteral("</thead>\n");
    }
    // A table of header rows alone has opened no tbody, so there is none to close.
    if (t.rows() > t.headerRows)
        out += QStringLiteral("</tbody>\n");
    out += QStringLiteral("</table>\n");
    return out;
}

void HtmlDocumentWriter::open(const DocMetadata& m) {
    QString head = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n")
                       .arg(escaped(m.title));
    head += meta("subject", m.subject) + meta("keywords", m.keywords) + meta("author", m.author) +
            meta("generator", m.creator);
    head += QStringLiteral("</head>\n<body>\n");
    writeBytes(head.toUtf8());
    // Set only after the head is written, so a failed write leaves the document not open.
    opened_ = true;
}

void HtmlDocumentWriter::write(const DocElement& element) {
    if (!opened_)
        throw DocumentException(QStringLiteral("The document is not open."));
    if (const auto* p = std::get_if<DocParagraph>(&element))
        writeBytes(paragraph(*p).toUtf8());
    else if (const auto* t = std::get_if<DocTable>(&element))
        writeBytes(table(*t).toUtf8());
    else
        writeBytes(QByteArrayLiteral("<div style=\"page-break-after: always;\"></div>\n"));
}

void HtmlDocumentWriter::write(const DocChapter& chapter) {
    if (!opened_)
        throw DocumentException(QStringLiteral("The document is not open."));
    // The heading is a copy, so the numbered text never gets into the caller's chapter.
    DocParagraph title = chapter.title;
    title.text = chapterHeading(chapter);
    QString out = QStringLiteral("<div class=\"chapter\" id=\"%1\">\n").arg(anchorId(chapter.anchorName));
    out += paragraph(title, QStringLiteral("h1"));
    writeBytes(out.toUtf8());
    for (int i = 0; i < chapter.sections.size(); ++i) {
        DocParagraph heading = chapter.sections[i].title;
        heading.text = sectionHeading(chapter, i);
        writeBytes(paragraph(heading, QStringLiteral("h2")).toUtf8());
        for (const DocElement& element : chapter.sections[i].elements)
            write(element);
    }
    writeBytes(QByteArrayLiteral("</div>\n"));
}

// The destructor does not do this, so without the call the end tags are missing. opened_ is
// cleared before writing, so a second call returns at once even if the first one threw.
void HtmlDocumentWriter::close() {
    if (!opened_)
        return;
    opened_ = false;
    writeBytes(QByteArrayLiteral("</body>\n</html>\n"));
    finishFile();
}
