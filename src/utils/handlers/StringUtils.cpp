/*
 * Converts between text, bytes and hexadecimal digits, and offers small text helpers for padding,
 * replacing and line splitting. The functions keep no state, so calls need no order. The
 * hexadecimal parsers share fillHexBytes(), which throws on a malformed pair, and the padding
 * functions share padded(). Most of the care goes into the edges: signs of bytes, short input, and
 * numbers that do not fit.
 */
#include "utils/handlers/StringUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// Empty but not null, unlike a default-made QString; padded() is one place where isNull() makes a
// difference.
QString emptyText() {
    return QStringLiteral("");
}

QString hexOfByte(unsigned value) {
    QString out(2, Qt::Uninitialized);
    out[0] = QLatin1Char(StringUtils::HEX[(value >> 4) & 0xF]);
    out[1] = QLatin1Char(StringUtils::HEX[value & 0xF]);
    return out;
}

// Accepts ASCII digits of either case and gives -1 for anything else, which parseHexPair() turns
// into an exception.
int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A pair of characters read as a signed hexadecimal number, as the number parser of the platform does.
int parseHexPair(const QString& pair) {
    // Trimming lets a pair such as " 7" count as 7; a pair of two spaces becomes empty and is
    // refused below.
    const QString s = pair.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        negative = s[0] == u'-';
        i = 1;
    }
    if (i >= s.size())
        throw std::invalid_argument("For input string: \"" + s.toStdString() + "\"");
    int value = 0;
    for (; i < s.size(); ++i) {
        const int digit = hexDigitValue(s[i]);
        if (digit < 0)
            throw std::invalid_argument("For input string: \"" + s.toStdString() + "\"");
        value = value * 16 + digit;
    }
    return negative ? -value : value;
}

// Fills as many bytes as both the text and the buffer allow. Bytes beyond the text keep the zeros
// the callers put there.
void fillHexBytes(const QString& text, QByteArray& out) {
    const qsizetype pairs = std::min<qsizetype>(out.size(), text.size() / 2);
    for (qsizetype i = 0; i < pairs; ++i) {
        int value = parseHexPair(text.mid(i * 2, 2));
        // A sign leaves room for one digit, so the lowest value is -15. The pair "-1" gives -1 +
        // 256 = 255, the byte 0xFF.
        if (value < 0)
            value += 256;
        out[i] = char(value & 0xFF);
    }
}

// Characters of bytes 0x80-0x9F in Windows-1252; the five unassigned codes show the replacement character.
constexpr char16_t kHighControls[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Only the first character of fill is used. "7" with fill "0" and width 3 becomes "007" when left
// is true and "700" otherwise. Text that is already wide enough is returned whole, never cut.
QString padded(const QString& text, const QString& fill, int width, bool left) {
    if (text.isNull() || fill.isEmpty() || width < 1 || width <= text.size())
        return text;
    const QString pad(width - text.size(), fill[0]);
    return left ? pad + text : text + pad;
}

} // namespace

QString StringUtils::byteToHex(signed char value) {
    // Going through unsigned char stops sign extension: -1 becomes 255 and gives "FF".
    return hexOfByte(static_cast<unsigned char>(value));
}

QString StringUtils::byteToHex(short value) {
    return hexOfByte(static_cast<unsigned short>(value) & 0xFF);
}

QString StringUtils::byteToHex(int value) {
    return hexOfByte(static_cast<unsigned>(value) & 0xFF);
}

QString StringUtils::bytesToHex(const QByteArray& bytes) {
    QString out(bytes.size() * 2, Qt::Uninitialized);
    QChar* p = out.data();
    for (const char b : bytes) {
        // Where char is signed, a byte from 0x80 on would be negative and index before the start
        // of HEX.
        const auto v = static_cast<unsigned char>(b);
        *p++ = QLatin1Char(HEX[v >> 4]);
        *p++ = QLatin1Char(HEX[v & 0xF]);
    }
    return out;
}

QString StringUtils::intToHex32(int value) {
    const auto v = static_cast<std::uint32_t>(value);
    QString out(8, Qt::Uninitialized);
    // The shift runs from 28 down to 0, so the highest four bits come first: 255 gives "000000FF".
    for (int i = 0; i < 8; ++i)
        out[i] = QLatin1Char(HEX[(v >> (28 - 4 * i)) & 0xF]);
    return out;
}

QChar StringUtils::toHexChar(int digit) {
    return digit < 10 ? QChar(char16_t(u'0' + digit)) : QChar(char16_t(u'A' + digit - 10));
}

QChar StringUtils::dumpChar(unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F)
        return u'.';
    if (byte < 0x80)
        return QChar(char16_t(byte));
    // The table starts at 0x80, so byte 0x80 reads entry 0 and byte 0x9F entry 31.
    if (byte < 0xA0)
        return QChar(kHighControls[byte - 0x80]);
    // From 0xA0 on, Latin-1 and Unicode share the same codes, so no table is needed.
    return QChar(char16_t(byte));
}

QString StringUtils::formatHex(const QByteArray& bytes, int length, int offset, int width) {
    // Integer division: widths 16 to 19 all give 4 groups, hence at most 16 bytes on a line.
    const int quarter = width / 4;
    // The hexadecimal part has room for quarter groups of four bytes: a width that is no multiple of
    // four leaves its last bytes no room, and a line that held them would be longer than the others.
    if (length < 1 || length > quarter * 4 || length > bytes.size() || offset < 0 || quarter < 4 || quarter % 4 != 0)
        return emptyText();
    // Large enough for any offset: a 32-bit number has at most eight hexadecimal digits, followed
    // by a colon, a space and the closing zero.
    char offsetText[24];
    std::snprintf(offsetText, sizeof offsetText, "%06x: ", unsigned(offset));

    // Each group takes eight digits and a space. Width 16 gives 4 * 9 = 36 characters.
    const int hexWidth = quarter * 9;
    QString line;
    line.reserve(int(sizeof offsetText) + hexWidth + 1 + width);
    line += QLatin1String(offsetText);
    const qsizetype hexStart = line.size();
    for (int i = 0; i < length; ++i) {
        const auto v = static_cast<unsigned char>(bytes[i]);
        line += QLatin1Char(HEX[v >> 4]);
        line += QLatin1Char(HEX[v & 0xF]);
        if (i % 4 == 3)
            line += u' ';
    }
    // Fills a short line so that its text column starts where the others do. With 5 bytes at width
    // 16 the digits and one space take 11 characters, so 25 spaces follow.
    if (length < width)
        line += QString(hexWidth - (line.size() - hexStart), u' ');
    line += u' ';
    for (int i = 0; i < length; ++i)
        line += dumpChar(static_cast<unsigned char>(bytes[i]));
    // Keeps the text column at full width as well: 5 bytes at width 16 are followed by 11 spaces.
    if (length < width)
        line += QString(width - length, u' ');
    return line;
}

QByteArray StringUtils::hexStringToByteArray(const QString& text) {
    QByteArray out(text.size() / 2, '\0');
    fillHexBytes(text, out);
    return out;
}

QByteArray StringUtils::hexStringToByteArray(const QString& text, int length) {
    // length counts characters of text, not bytes: "ABCD" with length 8 gives the four bytes AB CD
    // 00 00. A negative length gives an empty array.
    QByteArray out(std::max(length, 0) / 2, '\0');
    fillHexBytes(text.size() > length ? text.left(std::max(length, 0)) : text, out);
    return out;
}

QByteArray StringUtils::stringToByteArray(const QString& text, int length) {
    QByteArray out(std::max(length, 0), '\0');
    // The limit applies to the encoded bytes, so a character that takes several bytes uses up
    // several places.
    const QByteArray bytes = text.toLocal8Bit();
    std::copy_n(bytes.constData(), std::min(bytes.size(), out.size()), out.data());
    return out;
}

int StringUtils::stringToInt(const QString& text, int defaultValue) {
    if (text.isEmpty())
        return defaultValue;
    // The digits are checked by hand because toInt() would also accept surrounding white space;
    // here " 12" gives the default.
    qsizetype i = (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    if (i == text.size())
        return defaultValue;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return defaultValue;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Digits alone do not ensure a fit: "2147483648" is one above the int range and gives the
    // default.
    return ok ? value : defaultValue;
}

QString StringUtils::padLeft(const QString& text, const QString& fill, int width) {
    return padded(text, fill, width, true);
}

QString StringUtils::padRight(const QString& text, const QString& fill, int width) {
    return padded(text, fill, width, false);
}

QString StringUtils::getFixedSB(const QString& text, int width) {
    if (width <= 0)
        return emptyText();
    QString out = text.left(width);
    // The filler is the character of code 0, not a space, so size() is width even where the text
    // looks shorter.
    if (out.size() < width)
        out += QString(width - out.size(), QChar(u'\0'));
    return out;
}

QString StringUtils::replaceAll(const QString& text, const QString& find, const QString& replacement) {
    if (text.isEmpty() || find.isEmpty())
        return text;
    qsizetype hit = text.indexOf(find);
    if (hit < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (hit >= 0) {
        out += QStringView(text).mid(from, hit - from);
        out += replacement;
        // The search goes on after the whole match, so matches do not overlap: replacing "aa" by
        // "b" in "aaa" gives "ba".
        from = hit + find.size();
        hit = text.indexOf(find, from);
    }
    out += QStringView(text).mid(from);
    return out;
}

QString StringUtils::replaceAll(const QString& text, const QString& find, QChar replacement) {
    return replaceAll(text, find, QString(replacement));
}

QString StringUtils::qNameToFileName(const QString& name) {
    QString out = name;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'%' || u == u'\\' || u < 0x20 || (u >= 0x7F && u < 0xA0))
            c = u'_';
    }
    if (out.isEmpty())
        return QStringLiteral("_");
    // Both names stand for directories, so their dots are replaced: ".." becomes "__". Other names
    // keep their dots.
    if (out == u"." || out == u"..")
        return QString(out.size(), u'_');
    return out;
}

QStringList StringUtils::removeEmptyStrings(const QStringList& array) {
    if (std::none_of(array.begin(), array.end(), [](const QString& s) { return s.isEmpty(); }))
        return array;
    QStringList out;
    out.reserve(array.size());
    for (const QString& s : array) {
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}

QStringList StringUtils::linesOfBytes(const QByteArray& bytes) {
    QStringList lines;
    forEachLine(bytes, [&](QByteArrayView line) { lines.append(QString::fromLatin1(line)); });
    return lines;
}

QStringList StringUtils::toArrayOfString(const QString& text) {
    // The text is encoded first and each byte then becomes one character, so under a UTF-8 locale
    // a non-ASCII character comes back as several.
    return linesOfBytes(text.toLocal8Bit());
}

QStringList StringUtils::toArrayOfString(const QByteArray& bytes) {
    return linesOfBytes(bytes);
}

QString StringUtils::toDigitsOnly(const QString& text) {
    if (text.isEmpty())
        return text;
    const QString trimmed = text.trimmed();
    QString digits;
    for (const QChar c : trimmed) {
        if (c.isDigit())
            digits += c;
    }
    // Without a single digit the trimmed text is returned instead: "a1b2" gives "12", but " ab "
    // gives "ab".
    return digits.isEmpty() ? trimmed : digits;
}

bool StringUtils::hasDigits(const QString& text) {
    // The minimum keeps the start within an empty text. "1a" gives false, since its only digit
    // comes first.
    return std::any_of(text.begin() + std::min<qsizetype>(1, text.size()), text.end(),
                       [](QChar c) { return c.isDigit(); });
}

QString StringUtils::titleCase(const QString& text) {
    if (text.isEmpty())
        return text;
    // Only the first character changes; the rest keeps its case, so "aBC" becomes "ABC".
    return text.left(1).toUpper() + text.mid(1);
}

bool StringUtils::isSeparator(QChar character) {
    return std::find(std::begin(WORD_SEPARATORS), std::end(WORD_SEPARATORS), character.unicode()) !=
           std::end(WORD_SEPARATORS);
}

QString StringUtils::splitStringWrapHtml(const QString& text, int width) {
    // Wraps only when a space stands at index width or later. With width 5, "hello world" has one
    // at index 5 and is wrapped; "hi everybody" has its only space at 2 and stays as it is.
    if (text.size() > width && text.indexOf(u' ', std::max(width, 0)) >= 0)
        return QStringLiteral("<html>") + text + QStringLiteral("</html>");
    return text;
}

QString StringUtils::getAttributeValue(const QString& attribute, const QString& message) {
    if (attribute.trimmed().isEmpty() || message.trimmed().isEmpty())
        return emptyText();
    // The parenthesis must follow the name directly. Looking for "CHANNEL" in "CHANNEL( A.B )
    // X(1)" gives "A.B": the value ends at the first closing parenthesis.
    const QString key = attribute.trimmed() + u'(';
    const qsizetype at = message.indexOf(key);
    if (at < 0)
        return emptyText();
    const qsizetype begin = at + key.size();
    const qsizetype end = message.indexOf(u')', begin);
    if (end < 0)
        return emptyText();
    return message.mid(begin, end - begin).trimmed();
}

std::int64_t StringUtils::formatMemorySize(std::int64_t size, std::int64_t unit) {
    if (unit == 0)
        throw std::domain_error("/ by zero");
    // Every size is a multiple of 1 and -1; the remainder of INT64_MIN by -1 is one the hardware
    // cannot work out.
    if (unit == 1 || unit == -1)
        return size;
    const std::int64_t rest = size % unit;
    if (rest == 0)
        return size;
    // size - rest moves towards zero and cannot overflow; adding the unit can.
    std::int64_t rounded = 0;
    // For size 100 and unit 64 the rest is 36, so 100 - 36 = 64, plus 64 gives 128. The built-in
    // reports overflow instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(size - rest, unit, &rounded))
        throw std::overflow_error("memory size out of range");
    return rounded;
}
