#include "utils/handlers/XmlPrettyPrinter.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XMLRoutines.h"

namespace {

bool isBlank(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// Text that carries content: its element's children are then written as they stand, since white space
// between them belongs to the text.
bool hasContentText(const QDomNode& element) {
    for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
        if (c.isCDATASection() || c.isEntityReference() || (c.isText() && !isBlank(c.nodeValue())))
            return true;
    return false;
}

void indent(int depth, QString& out) {
    out.append(QString(depth * XmlPrettyPrinter::INDENT, u' '));
}

} // namespace

XmlPrettyPrinter::XmlPrettyPrinter() {
    Logger::log(MY_NAME, "<init>", QString());
}

QString XmlPrettyPrinter::prettyPrint(const QString& text) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    return format(SafeXmlReader::parse(text), text.startsWith(QStringLiteral("<?xml")));
}

QString XmlPrettyPrinter::prettyPrint(const QByteArray& data) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    return format(SafeXmlReader::parse(data), data.startsWith("<?xml"));
}

QString XmlPrettyPrinter::format(const QDomDocument& document, bool declaration) {
    QString out;
    if (declaration)
        out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    writeElement(document.documentElement(), 0, out);
    out.chop(1); // the last line break
    return out;
}

void XmlPrettyPrinter::writeNode(const QDomNode& node, int depth, QString& out) {
    if (node.isElement()) {
        writeElement(node.toElement(), depth, out);
    } else if (!node.isText() || !isBlank(node.nodeValue())) {
        indent(depth, out);
        XMLRoutines::write(node, &out);
        out += u'\n';
    }
}

void XmlPrettyPrinter::writeElement(const QDomElement& element, int depth, QString& out) {
    indent(depth, out);
    out += u'<' + element.tagName();
    for (const QDomAttr& a : XMLRoutines::sortedAttributes(element))
        out += u' ' + a.name() + QStringLiteral("=\"") + XMLRoutines::escapeAttribute(a.value()) + u'"';
    bool empty = true;
    for (QDomNode c = element.firstChild(); !c.isNull() && empty; c = c.nextSibling())
        empty = c.isText() && !c.isCDATASection() && isBlank(c.nodeValue());
    if (empty) {
        out += QStringLiteral("/>\n");
        return;
    }
    out += u'>';
    if (hasContentText(element)) {
        for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
            XMLRoutines::write(c, &out);
    } else {
        out += u'\n';
        for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
            writeNode(c, depth + 1, out);
        indent(depth, out);
    }
    out += QStringLiteral("</") + element.tagName() + QStringLiteral(">\n");
}
