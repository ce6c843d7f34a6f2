/*
 * Streams a document as RTF text: open writes the header, each write appends one encoded piece,
 * and close adds the brace that ends the group the header began. The helpers only build byte
 * arrays; the public methods hand them to writeBytes. Font and colour numbers in the pieces are
 * positions in the tables of the header, so the two must change together. Texts of paragraphs,
 * cells, headings, bookmarks and metadata all pass through escaped, which keeps braces in them
 * from breaking the group structure.
 */
#include "utils/handlers/document/RtfDocumentWriter.h"

#include "utils/handlers/document/DocumentException.h"

namespace {

// A4 in twips, with half-inch margins.
constexpr int PAGE_WIDTH = 11906;
constexpr int MARGIN = 720;

QByteArray number(double value) {
    return QByteArray::number(qRound(value));
}

// Anything neither centred nor right-aligned, justified text included, comes out left-aligned.
QByteArray alignmentCode(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

QByteArray infoEntry(const char* name, const QString& text) {
    return QByteArray("{\\") + name + ' ' + RtfDocumentWriter::escaped(text) + '}';
}

} // namespace

QByteArray RtfDocumentWriter::escaped(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\r') {
            // The line feed that follows writes the break, so "a\r\nb" gets one \line and not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                continue;
            out += "\\line ";
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u65533?";
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // RTF takes a signed 16-bit number; a surrogate pair is two of them.
            out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
        }
    }
    return out;
}

QByteArray RtfDocumentWriter::fontCodes(const DocFont& font) {
    // \fs counts half-points, so 10.5 points become 21. The face's numeric value must match its \f
    // entry in the font table.
    QByteArray codes = "\\f" + QByteArray::number(int(font.face)) + "\\fs" + number(font.size * 2);
    if (font.bold)
        codes += "\\b";
    if (font.italic)
        codes += "\\i";
    return codes;
}

// The group and the \pard\plain reset keep one paragraph's formatting from leaking into the next.
// The extra codes are joined on unescaped, so they must be RTF control words.
QByteArray RtfDocumentWriter::paragraph(const DocParagraph& p, const QByteArray& extra) const {
    return "{\\pard\\plain" + alignmentCode(p.alignment) + extra + fontCodes(p.font) + ' ' + escaped(p.text) +
           "\\par}\n";
}

QByteArray RtfDocumentWriter::table(const DocTable& t) const {
    QByteArray out;
    double sum = 0;
    for (double w : t.relativeWidths)
        sum += w;
    // Without a positive sum of widths the division below has no meaning, so such a table writes
    // nothing.
    if (t.columns() == 0 || sum <= 0)
        return out;
    // The usable width is 11906 - 2 * 720 = 10466 twips. At 100 percent, relative widths 1 and 3
    // put the right edges at 2617 (rounded from 2616.5) and 10466.
    const double total = (PAGE_WIDTH - 2 * MARGIN) * t.widthPercent / 100.0;
    // Widths in points become twips, 20 to the point: a 0.5 point border is written as 10.
    const QByteArray border = t.borderWidth > 0 ? "\\brdrs\\brdrw" + number(t.borderWidth * 20) : QByteArray();
    for (int r = 0; r < t.rows(); ++r) {
        out += "\\trowd\\trgaph" + number(t.padding * 20);
        if (r < t.headerRows)
            out += "\\trhdr";
        double right = 0;
        // RTF wants the whole row defined before its contents, hence one pass over the columns for
        // borders, shading and edges and a second for the text.
        for (int c = 0; c < t.columns(); ++c) {
            const qsizetype index = qsizetype(r) * t.columns() + c;
            if (!border.isEmpty())
                out += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border;
            // Colour 1 is the grey (224, 224, 224) of the header's table; entry 0 is the empty,
            // automatic one.
            if (index < t.cells.size() && t.cells[index].shaded)
                out += "\\clcbpat1";
            // \cellx takes the cell's right edge, not its width. The running sum stays unrounded,
            // so rounding errors do not add up across columns.
            right += total * t.relativeWidths[c] / sum;
            out += "\\cellx" + number(right);
        }
        out += '\n';
        for (int c = 0; c < t.columns(); ++c) {
            const qsizetype index = qsizetype(r) * t.columns() + c;
            // A cell list that ends early is filled with empty cells, so each row has as many
            // \cell marks as \cellx edges.
            const DocParagraph cell = index < t.cells.size() ? t.cells[index].content : DocParagraph{};
            out += "\\pard\\plain\\intbl" + alignmentCode(cell.alignment) + "{" + fontCodes(cell.font) + ' ' +
                   escaped(cell.text) + "}\\cell\n";
        }
        out += "\\row\n";
    }
    // Ends the \intbl state, so what follows is not taken for table text.
    out += "\\pard\n";
    return out;
}

void RtfDocumentWriter::open(const DocMetadata& m) {
    QByteArray head =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n"
        "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Helvetica;}{\\f2\\fmodern Courier New;}}\n"
        "{\\colortbl;\\red224\\green224\\blue224;}\n";
    head += "{\\info" + infoEntry("title", m.title) + infoEntry("subject", m.subject) + infoEntry("author", m.author) +
            infoEntry("keywords", m.keywords) + infoEntry("doccomm", m.creator) + "}\n";
    head += "\\paperw" + QByteArray::number(PAGE_WIDTH) + "\\paperh16838\\margl" + QByteArray::number(MARGIN) +
            "\\margr" + QByteArray::number(MARGIN) + "\\margt" + QByteArray::number(MARGIN) + "\\margb" +
            QByteArray::number(MARGIN) + "\n";
    writeBytes(head);
    opened_ = true;
}

void RtfDocumentWriter::write(const DocElement& element) {
    if (!opened_)
        throw DocumentException(QStringLiteral("The document is not open."));
    if (const auto* p = std::get_if<DocParagraph>(&element))
        writeBytes(paragraph(*p));
    else if (const auto* t = std::get_if<DocTable>(&element))
        writeBytes(table(*t));
    else
        writeBytes("\\page\n");
}

void RtfDocumentWriter::write(const DocChapter& chapter) {
    if (!opened_)
        throw DocumentException(QStringLiteral("The document is not open."));
    const QByteArray bookmark = escaped(chapter.anchorName);
    QByteArray out = "{\\*\\bkmkstart " + bookmark + "}{\\*\\bkmkend " + bookmark + "}\n";
    // Works on a copy: the title's font and alignment stay, and only the text is replaced by the
    // composed heading. \pagebb starts the chapter on a new page, and \sa120 leaves 6 points below
    // it.
    DocParagraph title = chapter.title;
    title.text = chapterHeading(chapter);
    out += paragraph(title, "\\pagebb\\sa120");
    writeBytes(out);
    for (int i = 0; i < chapter.sections.size(); ++i) {
        DocParagraph heading = chapter.sections[i].title;
        heading.text = sectionHeading(chapter, i);
        writeBytes(paragraph(heading, "\\sb160\\sa80"));
        for (const DocElement& element : chapter.sections[i].elements)
            write(element);
    }
}

void RtfDocumentWriter::close() {
    if (!opened_)
        return;
    // Cleared first, so a repeated close cannot write a second closing brace, even after a
    // failure.
    opened_ = false;
    writeBytes("}\n");
    finishFile();
}
