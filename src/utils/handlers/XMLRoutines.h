#pragma once

#include "utils/handlers/XmlProlog.h"

#include <QDomDocument>
#include <QDomNode>
#include <QList>
#include <QString>

class QTextStream;

// The XML name check and the plain writer of a DOM tree: no declaration, no line breaks, no indentation
// (the text nodes carry all white space), and an empty element as a start tag directly followed by its end
// tag.
class XMLRoutines {
public:
    // Letters, "_" and ":"; from the second character on also digits, "." and "-".
    static bool isLegalXmlName(const QString& name);

    // The document forms write the root element only. A null node or sink writes nothing; the stream forms
    // flush after each node they finish.
    static void write(const QDomDocument& document, QTextStream* out);
    static void write(const QDomDocument& document, QString* out);
    static void write(const QDomNode& node, QTextStream* out);
    static void write(const QDomNode& node, QString* out);

    // The whole document as text: an optional declaration, then every child of the document (comments and
    // processing instructions around the root element included) by the rules above.
    static QString documentToText(const QDomDocument& document, bool declaration);
    // The same with the declaration and the document type declaration of the text it was read from.
    static QString documentToText(const QDomDocument& document, const XmlProlog& prolog);

    // The attributes of an element ordered by name: the DOM keeps no order of its own.
    static QList<QDomAttr> sortedAttributes(const QDomElement& element);

    static QString escapeText(const QString& text);
    static QString escapeAttribute(const QString& value);
    // The same escaping, appended to out without a text of its own in between.
    static void appendEscapedText(QString& out, QStringView text);
    static void appendEscapedAttribute(QString& out, QStringView value);
    // The same on UTF-8 bytes.
    static void appendEscapedText(QByteArray& out, QByteArrayView text);
    static void appendEscapedAttribute(QByteArray& out, QByteArrayView value);

private:
    template <typename Sink> static void writeNode(const QDomNode& node, Sink& sink);
    static QString writeChildren(const QDomDocument& document, const QString& doctype, int doctypeAt = 0);
};
