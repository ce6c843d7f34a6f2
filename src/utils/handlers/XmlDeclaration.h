#pragma once

#include <QString>
#include <QStringView>

// The encoding named in the XML declaration a text starts with, read and set on the text itself, so that
// what a payload's declaration says agrees with the bytes it is written in.
class XmlDeclaration {
public:
    XmlDeclaration() = delete;

    // The encoding the leading declaration names (a byte order mark before it aside); empty without one.
    static QString encodingOf(QStringView text);
    // The text with its leading declaration naming the encoding that PayloadText writes the text in
    // (read from bytes valid as UTF-8 or not): "UTF-8", or, one byte per character, the encoding
    // `declared` names (the text's own declaration when empty) unless that is a Unicode one, else
    // "ISO-8859-1". A text without a declaration comes back as it is.
    static QString agreeing(const QString& text, bool sourceUtf8, const QString& declared = {});
    // The text with its leading declaration naming the encoding name; a text without one as it is.
    static QString naming(const QString& text, const QString& name);
    // The standalone flag the leading declaration gives ("yes" or "no"); empty without one.
    static QString standaloneOf(QStringView text);
    // A UTF or UCS name.
    static bool isUnicode(const QString& name);
};
