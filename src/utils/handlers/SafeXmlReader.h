#pragma once

#include "utils/handlers/SafeXmlStream.h"
#include "utils/handlers/XmlParseError.h"
#include "utils/handlers/XmlProlog.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Reads XML from outside (payloads, files) into a DOM tree without ever fetching an external entity or
// document type definition, and with bounded entity expansion and nesting: a document built to expand
// without end is refused at once with an XmlParseError. Unlike the toolkit's own DOM reader it keeps
// white-space-only text, so a document written back keeps its layout. The parse is not namespace-aware.
class SafeXmlReader {
public:
    // Characters that entity references may add to a document in total.
    static constexpr qint64 MAX_ENTITY_EXPANSION = SafeXmlStream::MAX_ENTITY_EXPANSION;
    // Characters a single entity may stand for.
    static constexpr qint64 MAX_ENTITY_SIZE = SafeXmlStream::MAX_ENTITY_SIZE;
    // Elements nested in each other.
    static constexpr int MAX_DEPTH = SafeXmlStream::MAX_DEPTH;

    // An external or undeclared entity is read as nothing, unless refuseUnresolved: then the document is
    // refused (an editor that wrote it back would drop the reference).
    // With a prolog, what the tree does not hold of the declaration and the document type is put there.
    static QDomDocument parse(const QByteArray& data, bool refuseUnresolved = false, XmlProlog* prolog = nullptr);
    static QDomDocument parse(const QString& text, bool refuseUnresolved = false, XmlProlog* prolog = nullptr);
    // A file that cannot be opened is an XmlParseError too.
    static QDomDocument parseFile(const QString& path, XmlProlog* prolog = nullptr);

private:
    static QDomDocument build(SafeXmlStream& stream, bool refuseUnresolved, XmlProlog* prolog);
};
