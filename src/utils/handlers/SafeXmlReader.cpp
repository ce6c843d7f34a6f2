/*
 * Turns the tokens of a SafeXmlStream into a QDomDocument. The parse overloads and parseFile all
 * end in build(), which walks the tokens once and keeps the open node as its position in the tree.
 * The stream checks the size and depth bounds and throws from readNext(), so a tree is returned
 * only after the whole input has passed. The standalone flag and the document type go into an
 * XmlProlog beside the tree.
 */
#include "utils/handlers/SafeXmlReader.h"

#include <QFile>

namespace {

void appendText(QDomDocument& doc, QDomNode& parent, const QXmlStreamReader& reader) {
    if (reader.isCDATA()) {
        parent.appendChild(doc.createCDATASection(reader.text().toString()));
        return;
    }
    QDomNode last = parent.lastChild();
    // A CDATA node is a kind of text node too, so it is ruled out here: text that follows one gets
    // its own node instead of being drawn into the section.
    if (last.isText() && !last.isCDATASection())
        last.toText().appendData(reader.text().toString());
    else
        parent.appendChild(doc.createTextNode(reader.text().toString()));
}

} // namespace

QDomDocument SafeXmlReader::build(SafeXmlStream& stream, bool refuseUnresolved, XmlProlog* prolog) {
    const QXmlStreamReader& reader = stream.reader();
    XmlProlog read;
    QDomDocument doc{QDomDocumentType()}; // a default-made document is null until first used
    // QDom nodes are handles on shared data, so appending to current changes doc itself.
    QDomNode current = doc;
    while (!stream.atEnd()) {
        switch (stream.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement element = doc.createElement(reader.qualifiedName().toString());
            for (const auto& a : reader.attributes())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            // Step down into the new element; its end tag steps back up. An empty element also
            // arrives as a start and an end token, which keeps the two balanced.
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            // White space between top-level items has no element to go into.
            if (stream.depth() > 0)
                appendText(doc, current, reader);
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(doc.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::StartDocument:
            if (reader.isStandaloneDocument())
                read.standalone = QStringLiteral("yes");
            break;
        case QXmlStreamReader::DTD:
            read.doctype = reader.text().trimmed().toString(); // the text holds the white space before it
            // Number of top-level nodes before the document type: with one comment ahead of it
            // this is 1, as the XML declaration adds no node.
            read.doctypeAt = doc.childNodes().count();
            // With refuseUnresolved the declaration alone is enough to refuse, even if the entity
            // is never referenced. fail() throws, so the first such entity ends the parse.
            for (const auto& d : reader.entityDeclarations())
                if (refuseUnresolved && (!d.systemId().isEmpty() || !d.publicId().isEmpty()))
                    stream.fail(QStringLiteral("The entity '%1' is external; the document is refused.")
                                    .arg(d.name().toString()));
            break;
        case QXmlStreamReader::EntityReference:
            if (refuseUnresolved)
                stream.fail(QStringLiteral("The entity '%1' is external or undeclared; the document is refused.")
                                .arg(reader.name().toString()));
            break;
        default:
            // The tree holds no type declaration (the prolog keeps its text): internal entities are expanded
            // in place, and an EntityReference is an external or undeclared entity, answered with nothing
            // (never fetched).
            break;
        }
    }
    if (doc.documentElement().isNull())
        throw XmlParseError(QStringLiteral("The document has no root element."));
    // Written only on success: after a throw the caller's prolog is unchanged.
    if (prolog)
        *prolog = read;
    return doc;
}

QDomDocument SafeXmlReader::parse(const QByteArray& data, bool refuseUnresolved, XmlProlog* prolog) {
    SafeXmlStream stream(data);
    return build(stream, refuseUnresolved, prolog);
}

QDomDocument SafeXmlReader::parse(const QString& text, bool refuseUnresolved, XmlProlog* prolog) {
    SafeXmlStream stream(text);
    return build(stream, refuseUnresolved, prolog);
}

QDomDocument SafeXmlReader::parseFile(const QString& path, XmlProlog* prolog) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlParseError(path + ": " + file.errorString());
    // Passes false, so unresolved entities in files are read as nothing.
    return parse(file.readAll(), false, prolog);
}
