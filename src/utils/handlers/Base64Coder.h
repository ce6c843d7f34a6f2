#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

// Base64 of RFC 4648 section 4 (with "=" padding, without line breaks). Decoding refuses wrong lengths
// and foreign characters with std::invalid_argument; nothing is returned in part.
class Base64Coder {
public:
    Base64Coder() = delete;

    // The alphabet in value order.
    static constexpr char map1[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The value of each character code below 128, -1 for characters outside the alphabet ("=" included).
    static const std::array<signed char, 128> map2;

    static QString encode(const QByteArray& bytes);
    // The first length bytes; std::out_of_range for a length outside 0..size.
    static QString encode(const QByteArray& bytes, qsizetype length);
    // The text's bytes in the local 8-bit encoding, encoded.
    static QString encodeString(const QString& text);
    // Takes a text or any sequence of characters.
    static QByteArray decode(QStringView chars);
    // The decoded bytes as text in the local 8-bit encoding.
    static QString decodeString(QStringView text);
};
