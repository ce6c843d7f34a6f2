/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time. Encoding looks
 * characters up in map1, and decoding uses map2, its inverse built from the same alphabet, so the
 * two cannot drift apart. The text variants only add a conversion through the local 8-bit
 * encoding, so characters it cannot represent do not survive the round trip.
 */
#include "utils/handlers/Base64Coder.h"

#include <stdexcept>

namespace {

constexpr std::array<signed char, 128> buildMap2() {
    std::array<signed char, 128> values{};
    // Zero is the value of 'A', so unused places need a different mark.
    for (auto& v : values) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(Base64Coder::map1[i])] = static_cast<signed char>(i);
    }
    return values;
}

int valueOf(QChar c) {
    const char16_t code = c.unicode();
    // The range test comes first, because map2 has only 128 places and a QChar can hold far larger
    // codes.
    const int value = code < 128 ? Base64Coder::map2[code] : -1;
    if (value < 0) {
        throw std::invalid_argument("Illegal character in Base64 encoded data.");
    }
    return value;
}

} // namespace

// The builder is constexpr, so the table is ready before any dynamic initialiser runs.
const std::array<signed char, 128> Base64Coder::map2 = buildMap2();

QString Base64Coder::encode(const QByteArray& bytes) {
    return encode(bytes, bytes.size());
}

QString Base64Coder::encode(const QByteArray& bytes, qsizetype length) {
    if (length < 0 || length > bytes.size()) {
        throw std::out_of_range("Base64 length outside the byte array");
    }
    // Characters that carry data: 1 byte gives 6 / 3 = 2, 2 bytes give 10 / 3 = 3, and 3 bytes
    // give 14 / 3 = 4.
    const qsizetype dataLength = (length * 4 + 2) / 3;
    // Filled with padding beforehand; the loop overwrites only the data characters.
    QString out((length + 2) / 3 * 4, u'=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype op = 0;
    for (qsizetype ip = 0; ip < length; ip += 3) {
        const unsigned i0 = in[ip];
        const unsigned i1 = ip + 1 < length ? in[ip + 1] : 0;
        const unsigned i2 = ip + 2 < length ? in[ip + 2] : 0;
        // The byte 'M' (77) alone gives 77 >> 2 = 19 ('T') and (77 & 3) << 4 = 16 ('Q'), so the
        // text is "TQ==".
        const unsigned values[4] = {i0 >> 2, ((i0 & 3) << 4) | (i1 >> 4), ((i1 & 0xF) << 2) | (i2 >> 6), i2 & 0x3F};
        for (const unsigned v : values) {
            if (op < dataLength) {
                out[op] = QLatin1Char(map1[v]);
            }
            ++op;
        }
    }
    return out;
}

QString Base64Coder::encodeString(const QString& text) {
    return encode(text.toLocal8Bit());
}

QByteArray Base64Coder::decode(QStringView chars) {
    qsizetype length = chars.size();
    if (length % 4 != 0) {
        throw std::invalid_argument("Length of Base64 encoded input string is not a multiple of 4.");
    }
    // Padding is only dropped at the end; an "=" further forward reaches valueOf and raises the
    // exception.
    while (length > 0 && chars[length - 1] == u'=') {
        --length;
    }
    // Two data characters give 1 byte, three give 2 and four give 3.
    const qsizetype outLength = length * 3 / 4;
    QByteArray out(outLength, '\0');
    qsizetype ip = 0;
    qsizetype op = 0;
    while (ip < length) {
        // The second character is read even when it is trailing padding, so "Y===" is refused.
        const int a = valueOf(chars[ip++]);
        const int b = valueOf(chars[ip++]);
        const int c = ip < length ? valueOf(chars[ip++]) : 0;
        const int d = ip < length ? valueOf(chars[ip++]) : 0;
        // For "TQ==", a is 19 and b is 16, so the first byte is 76 | 1 = 77 ('M'). The other two
        // lie beyond outLength and are dropped below.
        const char bytes[3] = {char((a << 2) | (b >> 4)), char(((b & 0xF) << 4) | (c >> 2)), char(((c & 3) << 6) | d)};
        for (const char byte : bytes) {
            if (op < outLength) {
                out[op++] = byte;
            }
        }
    }
    return out;
}

QString Base64Coder::decodeString(QStringView text) {
    return QString::fromLocal8Bit(decode(text));
}
