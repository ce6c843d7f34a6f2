/*
 * Reads a COBOL copybook, from a file or from text, into a tree of items. Each line is cut to its
 * columns by the chosen line format and given to one tokenizer; after the last line the parser
 * takes the tokens, and the layout step turns the parsed roots into the result. Format and columns
 * must be set before reading, and the order of the two setters matters.
 */
#include "utils/handlers/copybook/CobolCopybookReader.h"

#include "utils/handlers/copybook/CopybookError.h"
#include "utils/handlers/copybook/CopybookLayout.h"
#include "utils/handlers/copybook/CopybookParser.h"
#include "utils/handlers/copybook/CopybookTokenizer.h"

#include <QFile>
#include <QStringConverter>

#include <limits>

namespace {
// Columns are counted from 1; both ends are included.
QString columns(const QString& line, int first, int last) {
    if (first > line.size() || last < first)
        return QString();
    return line.mid(first - 1, last - first + 1);
}

// Tabs stand for spaces up to the next multiple of 8 columns, as compilers read them.
QString expandTabs(const QString& line) {
    // In "AB", tab, "C" the tab becomes 6 spaces, which puts C in column 9. This has to come
    // before any cutting, as columns counts characters.
    if (!line.contains(u'\t'))
        return line;
    QString out;
    for (QChar c : line) {
        if (c == u'\t')
            out += QString(8 - out.size() % 8, u' ');
        else
            out += c;
    }
    return out;
}

bool isDirective(const QString& text) {
    return text.trimmed().startsWith(QStringLiteral(">>"));
}

void readFixedLine(CopybookTokenizer& tokens, const QString& line, int number, int first, int last) {
    // The indicator stands in the column after first: with first 6 and last 72 it is column 7, and
    // the text is columns 8 to 72, 65 wide. The width passed on is that of the full area, even
    // when the line is shorter.
    const QString area = columns(line, first + 1, last);
    if (area.trimmed().isEmpty())
        return;
    const QChar indicator = area[0];
    const QString text = area.mid(1);
    switch (indicator.unicode()) {
    case u'*':
    case u'/':
    case u'D': // debugging lines are not compiled
    case u'd':
        return;
    case u' ':
        if (!isDirective(text))
            tokens.addLine(text, number, false, last - first - 1);
        return;
    case u'-':
        tokens.addLine(text, number, true, last - first - 1);
        return;
    default:
        throw CopybookError::make(number, "copybook.error.indicator", {QString(indicator)});
    }
}

// Here first is itself the first text column, and no column is set aside for an indicator.
void readFreeLine(CopybookTokenizer& tokens, const QString& line, int number, int first, int last) {
    const QString text = columns(line, first, last);
    if (!isDirective(text))
        tokens.addLine(text, number, false, 0);
}
} // namespace

CobolCopybookReader CobolCopybookReader::newBuilder(const QString& fileName) {
    return CobolCopybookReader(fileName);
}

CobolCopybookReader& CobolCopybookReader::setCobolColumns(int first, int last) {
    // Replaces a format set earlier. To read free format within these columns, call
    // setCobolLineFormat afterwards.
    lineFormat_ = SUPPLIED_COLUMNS;
    columnsSupplied_ = true;
    firstColumn_ = std::max(1, first);
    lastColumn_ = std::max(firstColumn_, last);
    return *this;
}

CobolCopybookReader& CobolCopybookReader::setCobolLineFormat(int format) {
    lineFormat_ = format;
    return *this;
}

std::vector<CobolItem> CobolCopybookReader::asCobolItemTree() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        throw CopybookError::make(0, "copybook.error.cannotread", {fileName_, file.errorString()});
    const QByteArray bytes = file.readAll();
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // One invalid sequence makes the whole file Latin-1, where each byte becomes one character and
    // columns match bytes. The error is known only after the text has been decoded.
    if (decoder.hasError())
        text = QString::fromLatin1(bytes); // copybooks moved from other systems are often single-byte text
    return parseText(text);
}

std::vector<CobolItem> CobolCopybookReader::parseText(const QString& text) const {
    CopybookTokenizer tokens;
    const bool free = lineFormat_ == FREE_FORMAT;
    int first = lineFormat_ == STANDARD_FORMAT ? DEFAULT_FIRST_COLUMN : firstColumn_;
    int last = lineFormat_ == STANDARD_FORMAT ? DEFAULT_LAST_COLUMN : lastColumn_;
    if (free && !columnsSupplied_) {
        first = 1;
        // Takes the whole line; with first at 1 the width worked out in columns is just this
        // maximum and does not overflow.
        last = std::numeric_limits<int>::max();
    }
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines ending in CR LF keep the CR after the split, and it would otherwise count as a
        // column.
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = expandTabs(line);
        if (free)
            readFreeLine(tokens, line, i + 1, first, last);
        else
            readFixedLine(tokens, line, i + 1, first, last);
    }
    CopybookParser parser(tokens.finish());
    auto roots = parser.parse();
    return CopybookLayout::layOut(roots);
}
