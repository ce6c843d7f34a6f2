#include "utils/handlers/XmlPrettyPrinter.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeXmlStream.h"
#include "utils/handlers/XMLRoutines.h"

#include <algorithm>
#include <vector>

namespace {

bool isBlank(QStringView text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// Writes the indented text while the document is read. Whether an element's children stand on lines of
// their own is known only once all of them are seen: text that carries content, anywhere among them, means
// they are written as they stand, since the white space between them belongs to that text. So the plain
// form of everything inside the root is kept alongside, and an element found to hold such text gets its
// plain form in place of what was indented so far.
class IndentingWriter {
public:
    IndentingWriter(SafeXmlStream& stream, QString& out) : stream_(stream), reader_(stream.reader()), out_(out) {}

    void run(qsizetype sizeHint);

private:
    enum class Content { BlankOnly, Structure, Mixed };
    struct Open {
        qsizetype indentedEnd; // in out_, just after the start tag's attributes
        qsizetype plainStart;  // in plain_, just after the start tag
        Content content;
    };

    void startElement();
    void endElement();
    void characters();
    void markup();
    void openStructure();
    void indent(qsizetype depth) { out_.resize(out_.size() + depth * XmlPrettyPrinter::INDENT, u' '); }
    qsizetype depth() const { return qsizetype(open_.size()); }
    bool inMixed() const { return mixedDepth_ >= 0; }

    SafeXmlStream& stream_;
    const QXmlStreamReader& reader_;
    QString& out_;
    QString plain_;
    std::vector<Open> open_;
    qsizetype mixedDepth_ = -1; // the outermost open element known to hold content text
    bool rootDone_ = false;
};

void IndentingWriter::run(qsizetype sizeHint) {
    out_.reserve(out_.size() + sizeHint + sizeHint / 2);
    plain_.reserve(sizeHint);
    while (!stream_.atEnd()) {
        const QXmlStreamReader::TokenType token = stream_.readNext();
        // After the root nothing is written, but the rest must still be read: it may be malformed.
        if (rootDone_)
            continue;
        if (token == QXmlStreamReader::StartElement)
            startElement();
        else if (open_.empty())
            continue; // what stands before the root is not written
        else if (token == QXmlStreamReader::EndElement)
            endElement();
        else if (token == QXmlStreamReader::Characters)
            characters();
        else if (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction)
            markup();
    }
    if (!rootDone_)
        throw XmlParseError(QStringLiteral("The document has no root element."));
}

void IndentingWriter::startElement() {
    const qsizetype tagStart = plain_.size();
    plain_ += u'<';
    plain_ += reader_.qualifiedName();
    const QXmlStreamAttributes& attributes = reader_.attributes();
    std::vector<const QXmlStreamAttribute*> sorted;
    sorted.reserve(attributes.size());
    for (const QXmlStreamAttribute& a : attributes)
        sorted.push_back(&a);
    std::sort(sorted.begin(), sorted.end(), [](const QXmlStreamAttribute* a, const QXmlStreamAttribute* b) {
        return a->qualifiedName() < b->qualifiedName();
    });
    for (const QXmlStreamAttribute* a : sorted) {
        plain_ += u' ';
        plain_ += a->qualifiedName();
        plain_ += QLatin1String("=\"");
        XMLRoutines::appendEscapedAttribute(plain_, a->value());
        plain_ += u'"';
    }
    if (!inMixed()) {
        if (!open_.empty())
            openStructure();
        indent(depth());
        out_.append(QStringView(plain_).mid(tagStart));
    }
    plain_ += u'>';
    open_.push_back({out_.size(), plain_.size(), Content::BlankOnly});
}

void IndentingWriter::endElement() {
    const Open element = open_.back();
    open_.pop_back();
    plain_ += QLatin1String("</");
    plain_ += reader_.qualifiedName();
    plain_ += u'>';
    if (mixedDepth_ == depth()) {
        out_.truncate(element.indentedEnd);
        out_ += u'>';
        out_.append(QStringView(plain_).mid(element.plainStart));
        out_ += u'\n';
        mixedDepth_ = -1;
    } else if (inMixed()) {
        // written with the mixed element that holds it
    } else if (element.content == Content::BlankOnly) {
        out_ += QLatin1String("/>\n");
    } else {
        indent(depth());
        out_ += QLatin1String("</");
        out_ += reader_.qualifiedName();
        out_ += QLatin1String(">\n");
    }
    if (open_.empty()) {
        rootDone_ = true;
        plain_ = QString();
    }
}

void IndentingWriter::characters() {
    const QStringView text = reader_.text();
    if (reader_.isCDATA()) {
        plain_ += QLatin1String("<![CDATA[");
        plain_ += text;
        plain_ += QLatin1String("]]>");
    } else {
        XMLRoutines::appendEscapedText(plain_, text);
    }
    if (!inMixed() && (reader_.isCDATA() || !isBlank(text))) {
        open_.back().content = Content::Mixed;
        mixedDepth_ = depth() - 1;
    }
}

// A comment or processing instruction.
void IndentingWriter::markup() {
    const qsizetype start = plain_.size();
    if (reader_.tokenType() == QXmlStreamReader::Comment) {
        plain_ += QLatin1String("<!--");
        plain_ += reader_.text();
        plain_ += QLatin1String("-->");
    } else {
        // In an entity's text the reader takes a line end after the target for part of it; no name holds
        // white space, so what follows is data, as a reader of the written text finds it.
        QStringView target = reader_.processingInstructionTarget();
        QStringView data = reader_.processingInstructionData();
        const qsizetype blank =
            std::find_if(target.begin(), target.end(), [](QChar c) { return c.isSpace(); }) - target.begin();
        if (blank < target.size() && data.isEmpty()) {
            data = target.sliced(blank).trimmed();
            target = target.first(blank);
        }
        plain_ += QLatin1String("<?");
        plain_ += target;
        if (!data.isEmpty()) {
            plain_ += u' ';
            plain_ += data;
        }
        plain_ += QLatin1String("?>");
    }
    if (inMixed())
        return;
    openStructure();
    indent(depth());
    out_.append(QStringView(plain_).mid(start));
    out_ += u'\n';
}

// The innermost open element gets its first child on a line of its own.
void IndentingWriter::openStructure() {
    Open& parent = open_.back();
    if (parent.content != Content::BlankOnly)
        return;
    out_ += QLatin1String(">\n");
    parent.content = Content::Structure;
}

} // namespace

XmlPrettyPrinter::XmlPrettyPrinter() {
    Logger::log(MY_NAME, "<init>", QString());
}

QString XmlPrettyPrinter::prettyPrint(const QString& text) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    SafeXmlStream stream(text);
    return format(stream, text.startsWith(QStringLiteral("<?xml")), text.size());
}

QString XmlPrettyPrinter::prettyPrint(const QByteArray& data) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    SafeXmlStream stream(data);
    return format(stream, data.startsWith("<?xml"), data.size());
}

QString XmlPrettyPrinter::format(SafeXmlStream& stream, bool declaration, qsizetype sizeHint) {
    QString out;
    if (declaration)
        out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    IndentingWriter(stream, out).run(sizeHint);
    out.chop(1); // the last line break
    return out;
}
