#include "utils/handlers/HexConversion.h"

#include "utils/handlers/StringUtils.h"

#include <QStringList>

namespace {

int digit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// Appends the pairs of one piece; false for a digit that is not hexadecimal.
bool appendPairs(QStringView piece, QByteArray& out) {
    for (qsizetype i = 0; i + 1 < piece.size(); i += 2) {
        const int high = digit(piece[i]);
        const int low = digit(piece[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out.append(char(high << 4 | low));
    }
    return true;
}

QChar separatorOf(const QString& hex) {
    for (const QChar c : {QChar(u':'), QChar(u'.'), QChar(u' ')})
        if (hex.contains(c))
            return c;
    return QChar();
}

} // namespace

QString HexConversion::textToHex(const QString& text) {
    return StringUtils::bytesToHex(text.toUtf8());
}

HexConversion::Result HexConversion::hexToText(const QString& hex) {
    Result result;
    if (hex.trimmed().isEmpty()) {
        result.error = Error::Empty;
        return result;
    }
    const QChar separator = separatorOf(hex);
    const QStringList pieces = separator.isNull() ? QStringList{hex} : hex.split(separator, Qt::SkipEmptyParts);
    // Every piece is checked for an even length before any digit, as the warning says the whole input.
    // Only pieces between separators are trimmed: an input without one is taken exactly as it stands.
    QStringList trimmed;
    for (const QString& piece : pieces) {
        trimmed.append(separator.isNull() ? piece : piece.trimmed());
        if (trimmed.back().size() % 2 != 0) {
            result.error = Error::OddDigits;
            return result;
        }
    }
    for (const QString& piece : trimmed) {
        if (!appendPairs(piece, result.bytes)) {
            result.error = Error::InvalidDigit;
            result.bytes.clear();
            return result;
        }
    }
    return result;
}

QString HexConversion::visible(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\t')
            out += c;
        else if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            out += QChar(char16_t(0x2421));
        else if ((u >= 0x80 && u <= 0x9F) || u == 0xAD)
            // C1 controls and the soft hyphen draw nothing and have no pictures: their code in angle
            // brackets, which no converted character (all below U+0100) can be taken for.
            out += u'\u27E8' + QString::number(u, 16).toUpper() + u'\u27E9';
        else
            out += c;
    }
    return out;
}
