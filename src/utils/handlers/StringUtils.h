#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

// Static text helpers: hexadecimal text, dump lines, padding, literal replace, line splitting and small
// conversions. Refused input gives a neutral result (the empty text or the input unchanged) unless noted.
class StringUtils {
public:
    static constexpr const char* MY_NAME = "StringUtils";
    static constexpr const char* HEX = "0123456789ABCDEF";
    // The separators of whole-word search.
    static constexpr char16_t WORD_SEPARATORS[] = {u' ', u'\t', u'\n', u'\r', u'\f', u'.', u',', u':',
                                                   u'-', u'(',  u')',  u'[',  u']',  u'{', u'}', u'<',
                                                   u'>', u'/',  u'|',  u'\\', u'\'', u'"'};

    // Two digits of the low 8 bits, high digit first.
    static QString byteToHex(signed char value);
    static QString byteToHex(short value);
    static QString byteToHex(int value);
    static QString bytesToHex(const QByteArray& bytes);
    static QString intToHex32(int value);
    // Digits from 10 on continue from 'A'; the range is not checked.
    static QChar toHexChar(int digit);

    // One dump line: offset, hexadecimal groups of four bytes, printable text; every line of a dump of
    // one width has the same length. The empty text for a length outside 1..width, a negative offset,
    // more bytes than the array holds, or a width whose quarter is not a multiple of 4.
    static QString formatHex(const QByteArray& bytes, int length, int offset, int width);

    // One byte per pair of characters (a last unpaired character is ignored). Throws std::invalid_argument
    // for a pair that is not a hexadecimal number.
    static QByteArray hexStringToByteArray(const QString& text);
    static QByteArray hexStringToByteArray(const QString& text, int length);
    // Exactly length bytes: the text's local 8-bit bytes, cut, zeros after them.
    static QByteArray stringToByteArray(const QString& text, int length);
    static int stringToInt(const QString& text, int defaultValue);

    static QString padLeft(const QString& text, const QString& fill, int width);
    static QString padRight(const QString& text, const QString& fill, int width);
    // Exactly width characters: the text, cut, followed by characters of code 0.
    static QString getFixedSB(const QString& text, int width);

    // Literal replace of every occurrence; the inserted replacement is never searched again.
    static QString replaceAll(const QString& text, const QString& find, const QString& replacement);
    static QString replaceAll(const QString& text, const QString& find, QChar replacement);

    // A topic name made into one file-name component: "/", "%", "\" and control characters become "_";
    // never "", "." or "..".
    static QString qNameToFileName(const QString& name);
    // The entries that are not null and not empty, in their order.
    static QStringList removeEmptyStrings(const QStringList& array);
    // Lines ended by LF, CR or CR LF; each byte becomes the character of the same code.
    static QStringList toArrayOfString(const QString& text);
    static QStringList toArrayOfString(const QByteArray& bytes);

    static QString toDigitsOnly(const QString& text);
    // True when any character after the first is a decimal digit.
    static bool hasDigits(const QString& text);
    static QString titleCase(const QString& text);
    static bool isSeparator(QChar character);
    static QString splitStringWrapHtml(const QString& text, int width);
    // The value of "name(value)" inside a message, trimmed; the empty text when absent.
    static QString getAttributeValue(const QString& attribute, const QString& message);
    // size rounded up to the next multiple of unit; throws std::domain_error for a unit of 0 and
    // std::overflow_error when the result does not fit.
    static std::int64_t formatMemorySize(std::int64_t size, std::int64_t unit);

    // The character a dump line shows for one byte: printable ASCII as itself, controls as '.', bytes
    // 0x80-0xFF as one character of the Windows-1252 / Latin-1 table.
    static QChar dumpChar(unsigned char byte);

    // Runs fn on each line of the bytes (LF, CR or CR LF end one), without terminators and without an
    // empty last line.
    template <typename Fn> static void forEachLine(const QByteArray& bytes, Fn&& fn) {
        qsizetype start = 0;
        const qsizetype n = bytes.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char c = bytes[i];
            if (c != '\n' && c != '\r')
                continue;
            fn(QByteArrayView(bytes.constData() + start, i - start));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        if (start < n)
            fn(QByteArrayView(bytes.constData() + start, n - start));
    }

private:
    static QStringList linesOfBytes(const QByteArray& bytes);
};
