#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

// Text-like search, compare, cut and replace over the bytes of a payload. Bytes compare as signed 8-bit
// values; a character matches a byte only when its code equals the byte's signed value, so only
// characters 0-127 are found. Texts become bytes in the local 8-bit encoding.
// Bad positions and sizes throw std::out_of_range; a failed operation leaves the bytes unchanged.
class ByteArray {
public:
    static constexpr const char* HEX_ARRAY = "0123456789ABCDEF";

    explicit ByteArray(QByteArray bytes) : bArray(std::move(bytes)) {}

    char byteAt(int index) const;
    QChar charAt(int index) const;
    QByteArray concat(const QByteArray& bytes) const;
    // The first four bytes as a signed big-endian integer.
    int convertToInt_BE() const;
    bool endsWith(const QByteArray& suffix) const;
    bool equals(const ByteArray& other) const { return bArray == other.bArray; }
    // True when the other's bytes from offset to its end equal these bytes.
    bool equals(const ByteArray& other, int offset) const;
    const QByteArray& getBytes() const { return bArray; }
    QByteArray getBytes(int begin) const;
    QByteArray getBytes(int begin, int end) const;
    int getLength() const { return int(bArray.size()); }

    int indexOf(char value) const { return indexOf(value, 0); }
    int indexOf(char value, int start) const;
    int indexOf(QChar value) const { return indexOf(value, 0); }
    int indexOf(QChar value, int start) const;
    int indexOf(const QString& pattern) const { return indexOf(pattern, 0); }
    int indexOf(const QString& pattern, int start) const;
    int indexOf(const QByteArray& pattern) const { return indexOf(pattern, 0); }
    int indexOf(const QByteArray& pattern, int start) const;

    bool isEmpty() const { return bArray.isEmpty(); }

    int lastIndexOf(char value) const;
    int lastIndexOf(char value, int start) const;
    int lastIndexOf(QChar value) const;
    int lastIndexOf(QChar value, int start) const;
    int lastIndexOf(const QString& pattern) const;
    int lastIndexOf(const QString& pattern, int start) const;
    int lastIndexOf(const QByteArray& pattern) const;
    int lastIndexOf(const QByteArray& pattern, int start) const;

    int length() const { return int(bArray.size()); }

    QByteArray replace(char oldByte, char newByte) const;
    // Each character cut to its low 8 bits.
    QByteArray replace(QChar oldChar, QChar newChar) const;
    // Every occurrence of old overwritten by new (same size), overlapping ones included.
    QByteArray replace(const QByteArray& oldBytes, const QByteArray& newBytes) const;
    // Replaces every occurrence, changing the length; the inserted bytes are never searched again.
    void replaceAndResize(const QByteArray& oldBytes, const QByteArray& newBytes);
    QByteArray resize(int length) const;

    QList<QByteArray> split(char delimiter) const;
    QList<QByteArray> split(QChar delimiter) const { return split(char(delimiter.unicode() & 0xFF)); }

    bool startsWith(const QByteArray& prefix) const { return startsWith(prefix, 0); }
    bool startsWith(const QByteArray& prefix, int offset) const;
    const QByteArray& toByteArray() const { return bArray; }
    // One character per byte (bytes 0x80-0xFF as Latin-1).
    QString toCharArray() const { return QString::fromLatin1(bArray); }
    QString toHexArray() const;
    QString toString() const { return QString::fromLocal8Bit(bArray); }

    friend bool operator==(const ByteArray& a, const ByteArray& b) { return a.equals(b); }

private:
    static char byteOfChar(QChar value, bool& findable);
    int lastIndexOfPattern(const QByteArray& pattern, int start) const;

    QByteArray bArray;
};
