#include "utils/handlers/SafeXmlReader.h"

#include <QFile>

namespace {

void appendText(QDomDocument& doc, QDomNode& parent, const QXmlStreamReader& reader) {
    if (reader.isCDATA()) {
        parent.appendChild(doc.createCDATASection(reader.text().toString()));
        return;
    }
    QDomNode last = parent.lastChild();
    if (last.isText() && !last.isCDATASection())
        last.toText().appendData(reader.text().toString());
    else
        parent.appendChild(doc.createTextNode(reader.text().toString()));
}

} // namespace

QDomDocument SafeXmlReader::build(SafeXmlStream& stream, bool refuseUnresolved) {
    const QXmlStreamReader& reader = stream.reader();
    QDomDocument doc{QDomDocumentType()}; // a default-made document is null until first used
    QDomNode current = doc;
    while (!stream.atEnd()) {
        switch (stream.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement element = doc.createElement(reader.qualifiedName().toString());
            for (const auto& a : reader.attributes())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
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
        case QXmlStreamReader::DTD:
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
            // The type declaration is not kept: internal entities are expanded in place and external ones
            // stand for nothing, so the tree needs no declaration to be written back. An EntityReference is
            // such an external or undeclared entity, answered with nothing (never fetched).
            break;
        }
    }
    if (doc.documentElement().isNull())
        throw XmlParseError(QStringLiteral("The document has no root element."));
    return doc;
}

QDomDocument SafeXmlReader::parse(const QByteArray& data, bool refuseUnresolved) {
    SafeXmlStream stream(data);
    return build(stream, refuseUnresolved);
}

QDomDocument SafeXmlReader::parse(const QString& text, bool refuseUnresolved) {
    SafeXmlStream stream(text);
    return build(stream, refuseUnresolved);
}

QDomDocument SafeXmlReader::parseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlParseError(path + ": " + file.errorString());
    return parse(file.readAll());
}
