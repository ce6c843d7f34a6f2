#pragma once

#include <QByteArray>
#include <QString>

// The converter's two directions, no widgets. Text becomes the upper-case hex digits of its UTF-8 bytes;
// hex digits become one character per pair (code = the byte, no character set decodes it). Hex input is
// pairs of digits only: ":" , "." or " " may separate them (the first of these the input holds is the
// separator), so signs, "0x" prefixes and odd digit counts are refused.
class HexConversion {
public:
    HexConversion() = delete;

    enum class Error { None, Empty, OddDigits, InvalidDigit };

    struct Result {
        Error error = Error::None;
        QByteArray bytes; // one byte per pair
        QString text() const { return QString::fromLatin1(bytes); }
    };

    static QString textToHex(const QString& text);
    static Result hexToText(const QString& hex);
    // The text with control characters (other than line feed and tab) as their visible pictures, so that
    // none is lost or hidden in the output field.
    static QString visible(const QString& text);
};
