#pragma once

#include <QByteArray>
#include <QString>

class SafeXmlStream;

// Turns XML text into indented XML text: one element per line, nested elements indented. Only the root
// element is written; what stands around it (comments, processing instructions, the type declaration) is
// dropped. The declaration is written only when the text begins with exactly "<?xml". Elements with
// mixed content keep their content as it stands. Parse errors (XmlParseError) reach the caller.
// The text is written while it is read, under the same bounds as SafeXmlReader, without building a tree;
// plain UTF-8 documents are read by a byte scanner of their own, which writes the same text.
class XmlPrettyPrinter {
public:
    static constexpr const char* MY_NAME = "XmlPrettyPrinter";
    static constexpr int INDENT = 4;

    XmlPrettyPrinter();

    QString prettyPrint(const QString& text) const;
    QString prettyPrint(const QByteArray& data) const;
    // The full reader's road alone, which every document the quick road (Utf8PrettyPrinter) leaves takes.
    static QString prettyPrintWithReader(const QByteArray& data);

private:
    static QString format(SafeXmlStream& stream, bool declaration, qsizetype sizeHint);
};
