#pragma once

#include <QByteArray>
#include <QString>

// The one rule by which payload bytes become text and back: UTF-8 where the bytes are valid UTF-8, one
// character per byte otherwise (the rule the text area uses for files). Text that no longer fits one byte
// per character is written as UTF-8 so no character is lost. A leading byte order mark is a character of
// the text like any other, so every payload comes back as it went in.
class PayloadText {
public:
    PayloadText() = delete;

    static bool isUtf8(const QByteArray& bytes);
    static QString toText(const QByteArray& bytes);
    // The text of bytes already known to be valid (utf8) or not valid as UTF-8.
    static QString toText(QByteArrayView bytes, bool utf8);
    // The encoding of text that was read from bytes valid (utf8) or not valid as UTF-8.
    static QByteArray toBytes(const QString& text, bool utf8);
    // Whether toBytes writes the text as UTF-8.
    static bool encodesAsUtf8(const QString& text, bool utf8);
};
