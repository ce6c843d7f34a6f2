/*
 * Turns a DOM tree, or a part of one, back into XML text and checks names for use as XML names.
 * The write and documentToText functions wrap their target in a sink and hand the nodes to
 * writeNode, which walks the tree recursively and escapes text and attribute values on the way.
 * One escaping loop serves strings and UTF-8 bytes alike; the two replacement functions decide
 * what it replaces. No state is kept between calls, so the same tree gives the same text each
 * time.
 */
#include "utils/handlers/XMLRoutines.h"

#include <QDomNamedNodeMap>
#include <QTextStream>

#include <algorithm>

namespace {

// A sink gives writeNode two operations: put for each piece of text and nodeDone once a node is
// finished. Both sinks hold only a reference, so the target must outlive them.
struct StringSink {
    QString& out;
    void put(const QString& text) { out += text; }
    void nodeDone() {}
};

struct StreamSink {
    QTextStream& out;
    void put(const QString& text) { out << text; }
    void nodeDone() { out.flush(); }
};

char16_t unitOf(QChar c) {
    return c.unicode();
}
char16_t unitOf(char c) {
    // Through uchar, a byte of a multi-byte character such as 0xC3 becomes 0x00C3 even where char
    // is signed, not 0xFFC3. Neither matches a replacement, so such characters pass through whole.
    return uchar(c);
}

// Appends text with every character that has a replacement replaced, copying the runs in between whole.
template <typename Out, typename View, typename Replacement>
void appendEscaped(Out& out, View text, Replacement replacement) {
    // For "a<b&c" the loop appends "a" and "&lt;" at index 1, then "b" and "&amp;" at index 3, and
    // the tail "c" after the loop. The text must not view into out, because appending may move
    // out's buffer while p still points to the old one.
    const auto* p = text.data();
    const qsizetype n = text.size();
    qsizetype from = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QLatin1String r = replacement(unitOf(p[i]));
        // An empty replacement means that the character is kept; it stays in the run that starts
        // at from.
        if (r.isEmpty())
            continue;
        out.append(View(p + from, i - from));
        out.append(r);
        from = i + 1;
    }
    out.append(View(p + from, n - from));
}

// The references each form writes; the same for characters and for UTF-8 bytes, since every replaced
// character is ASCII.
QLatin1String textReplacement(char16_t c) {
    switch (c) {
    case u'&':
        return QLatin1String("&amp;");
    case u'<':
        return QLatin1String("&lt;");
    // Escaping this as well keeps "]]>" out of the written text, where XML does not allow it.
    case u'>':
        return QLatin1String("&gt;");
    // A reader turns a carriage return written as it stands into a line feed; a reference survives.
    case u'\r':
        return QLatin1String("&#13;");
    default:
        return QLatin1String();
    }
}

// Apostrophes need no replacement because writeNode puts values between double quotes, and ">" is
// allowed inside a value.
QLatin1String attributeReplacement(char16_t c) {
    switch (c) {
    case u'&':
        return QLatin1String("&amp;");
    case u'<':
        return QLatin1String("&lt;");
    case u'"':
        return QLatin1String("&quot;");
    // A reader turns these into blanks inside attribute values; written as references they survive.
    case u'\n':
        return QLatin1String("&#10;");
    case u'\r':
        return QLatin1String("&#13;");
    case u'\t':
        return QLatin1String("&#9;");
    default:
        return QLatin1String();
    }
}

bool isNameStart(char32_t c) {
    return QChar::isLetter(c) || c == U'_' || c == U':';
}

bool isNameChar(char32_t c) {
    return isNameStart(c) || QChar::isDigit(c) || c == U'.' || c == U'-';
}

} // namespace

bool XMLRoutines::isLegalXmlName(const QString& name) {
    if (name.isEmpty())
        return false;
    // Whole code points are tested, so a letter stored as a surrogate pair counts as one letter
    // and not as two illegal halves. "a1" passes, while "1a" fails at index 0, where a digit is
    // not accepted.
    const QList<uint> codePoints = name.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (!(i == 0 ? isNameStart(c) : isNameChar(c)))
            return false;
    }
    return true;
}

QString XMLRoutines::escapeText(const QString& text) {
    QString out;
    // This is a lower bound: each replacement is longer than the character it stands for, so "a<b"
    // grows from 3 to 6 characters.
    out.reserve(text.size());
    appendEscapedText(out, text);
    return out;
}

QString XMLRoutines::escapeAttribute(const QString& value) {
    QString out;
    out.reserve(value.size());
    appendEscapedAttribute(out, value);
    return out;
}

void XMLRoutines::appendEscapedText(QString& out, QStringView text) {
    appendEscaped(out, text, textReplacement);
}

void XMLRoutines::appendEscapedAttribute(QString& out, QStringView value) {
    appendEscaped(out, value, attributeReplacement);
}

void XMLRoutines::appendEscapedText(QByteArray& out, QByteArrayView text) {
    appendEscaped(out, text, textReplacement);
}

void XMLRoutines::appendEscapedAttribute(QByteArray& out, QByteArrayView value) {
    appendEscaped(out, value, attributeReplacement);
}

QList<QDomAttr> XMLRoutines::sortedAttributes(const QDomElement& element) {
    QList<QDomAttr> list;
    const QDomNamedNodeMap map = element.attributes();
    list.reserve(map.count());
    for (int i = 0; i < map.count(); ++i)
        list.append(map.item(i).toAttr());
    // Names compare by code unit, not by locale, so "B" comes before "a" and the order is the same
    // on every machine.
    std::sort(list.begin(), list.end(), [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    return list;
}

// Writes a node with all that is below it, one level of recursion per level of nesting. Markup and
// names go out as they are; text nodes and attribute values are escaped.
template <typename Sink> void XMLRoutines::writeNode(const QDomNode& node, Sink& sink) {
    switch (node.nodeType()) {
    case QDomNode::DocumentNode:
        writeNode(node.toDocument().documentElement(), sink);
        // Returns without nodeDone, since the call for the root element has already made it.
        return;
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        QString tag = u'<' + element.tagName();
        for (const QDomAttr& a : sortedAttributes(element))
            tag += u' ' + a.name() + QStringLiteral("=\"") + escapeAttribute(a.value()) + u'"';
        sink.put(tag + u'>');
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            writeNode(child, sink);
        sink.put(QStringLiteral("</") + element.tagName() + u'>');
        break;
    }
    // The content goes out unescaped: a reader does not resolve references in a CDATA section, so
    // "&amp;" would come back as five characters.
    case QDomNode::CDATASectionNode:
        sink.put(QStringLiteral("<![CDATA[") + node.nodeValue() + QStringLiteral("]]>"));
        break;
    case QDomNode::TextNode:
        sink.put(escapeText(node.nodeValue()));
        break;
    // The reference itself is written, not the text it stands for, so it is still a reference when
    // read again.
    case QDomNode::EntityReferenceNode:
        sink.put(u'&' + node.nodeName() + u';');
        break;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        // The blank is written only when there is data, so an instruction with a target alone gets
        // no trailing blank.
        sink.put(QStringLiteral("<?") + pi.target() + (pi.data().isEmpty() ? QString() : u' ' + pi.data()) +
                 QStringLiteral("?>"));
        break;
    }
    case QDomNode::CommentNode:
        sink.put(QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->"));
        break;
    case QDomNode::DocumentFragmentNode:
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            writeNode(child, sink);
        break;
    default:
        // Type declarations, entities and notations have no place inside an element.
        break;
    }
    // Reached after the children, so with a stream the inner nodes are flushed before the element
    // around them.
    sink.nodeDone();
}

void XMLRoutines::write(const QDomDocument& document, QTextStream* out) {
    if (!out || document.isNull())
        return;
    StreamSink sink{*out};
    // A document without a root element gives a null node here, which falls to the default case
    // and adds no text.
    writeNode(document.documentElement(), sink);
}

void XMLRoutines::write(const QDomDocument& document, QString* out) {
    if (!out || document.isNull())
        return;
    StringSink sink{*out};
    writeNode(document.documentElement(), sink);
}

void XMLRoutines::write(const QDomNode& node, QTextStream* out) {
    if (!out || node.isNull())
        return;
    StreamSink sink{*out};
    writeNode(node, sink);
}

void XMLRoutines::write(const QDomNode& node, QString* out) {
    if (!out || node.isNull())
        return;
    StringSink sink{*out};
    writeNode(node, sink);
}

QString XMLRoutines::documentToText(const QDomDocument& document, bool declaration) {
    // The default prolog has neither a standalone flag nor a type declaration, so only the plain
    // declaration is added.
    return declaration ? documentToText(document, XmlProlog()) : writeChildren(document, {});
}

QString XMLRoutines::documentToText(const QDomDocument& document, const XmlProlog& prolog) {
    return prolog.declaration() + writeChildren(document, prolog.doctype, prolog.doctypeAt);
}

// Writes the document's children one per line, with no line break after the last. With a comment,
// then the root, and doctypeAt 1, the result is the comment, the doctype and the root on three
// lines.
QString XMLRoutines::writeChildren(const QDomDocument& document, const QString& doctype, int doctypeAt) {
    QString out;
    StringSink sink{out};
    const QDomElement root = document.documentElement();
    // Starting as done when there is no doctype keeps an empty line from being written in its
    // place.
    bool typeDone = doctype.isEmpty();
    int at = 0;
    for (QDomNode child = document.firstChild(); !child.isNull(); child = child.nextSibling(), ++at) {
        if (at > 0)
            out += u'\n';
        // Where it stood, and before the root element in any case.
        if (!typeDone && (at == doctypeAt || child == root)) {
            out += doctype + u'\n';
            typeDone = true;
        }
        writeNode(child, sink);
    }
    return out;
}
