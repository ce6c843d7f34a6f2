/*
 * Searches, compares, cuts and rewrites a block of bytes held in bArray. Most overloads convert
 * their argument to a byte or byte pattern and pass it to one basic search. The replace methods
 * and resize return a new array, while replaceAndResize changes the object itself. Bad indexes
 * raise std::out_of_range in the accessors, but several searches answer -1 instead, so check each
 * method before relying on either.
 */
#include "utils/handlers/ByteArray.h"

#include "utils/handlers/StringUtils.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void outOfBounds(qsizetype index, qsizetype length) {
    throw std::out_of_range("Index " + std::to_string(index) + " out of bounds for length " + std::to_string(length));
}

bool sameBytes(const char* a, const QByteArray& b) {
    // The caller guarantees that b.size() bytes can be read at a; an empty b matches anywhere.
    return b.isEmpty() || std::memcmp(a, b.constData(), b.size()) == 0;
}

} // namespace

char ByteArray::byteOfChar(QChar value, bool& findable) {
    // Only ASCII can be searched for. The masked byte is meaningless otherwise: 'é' (0xE9) would
    // become 0x69, the letter 'i', so callers must look at findable first.
    findable = value.unicode() <= 0x7F;
    return char(value.unicode() & 0x7F);
}

char ByteArray::byteAt(int index) const {
    if (index >= bArray.size())
        throw std::out_of_range("Index is larger than length of byte array.");
    if (index < 0)
        outOfBounds(index, bArray.size());
    return bArray[index];
}

QChar ByteArray::charAt(int index) const {
    // Going through unsigned char keeps byte 0xE9 as U+00E9; where char is signed, a direct
    // conversion would extend the sign to 0xFFE9.
    return QChar(char16_t(static_cast<unsigned char>(byteAt(index))));
}

QByteArray ByteArray::concat(const QByteArray& bytes) const {
    return bArray + bytes;
}

int ByteArray::convertToInt_BE() const {
    // Fewer than four bytes raise the exception; bytes after the fourth are ignored.
    if (bArray.size() < 4)
        outOfBounds(bArray.size(), bArray.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bArray.constData());
    // The bytes 00 00 01 02 give 256 + 2 = 258, and FF FF FF FF gives -1. Shifting unsigned values
    // avoids overflow when the top bit is set.
    return int(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]);
}

bool ByteArray::endsWith(const QByteArray& suffix) const {
    // The size test must come first, or the start pointer would lie before the array. An empty
    // suffix always matches.
    return suffix.size() <= bArray.size() && sameBytes(bArray.constData() + bArray.size() - suffix.size(), suffix);
}

bool ByteArray::equals(const ByteArray& other, int offset) const {
    const QByteArray& o = other.bArray;
    // The offset counts in the other array, whose whole remainder has to match: "bc" equals "abc"
    // at offset 1, but not "abcd".
    if (offset < 0 || offset > o.size() || o.size() - offset != bArray.size())
        return false;
    return sameBytes(o.constData() + offset, bArray);
}

QByteArray ByteArray::getBytes(int begin) const {
    // A begin equal to the size is refused too, so the result is never empty.
    if (begin >= bArray.size())
        throw std::out_of_range("beginIndex is larger than length of byte array.");
    if (begin < 0)
        outOfBounds(begin, bArray.size());
    return bArray.mid(begin);
}

QByteArray ByteArray::getBytes(int begin, int end) const {
    // The end is exclusive and an empty range is refused: 1 to 3 of "abcd" gives "bc", while 2 to
    // 2 raises the exception.
    if (begin >= end)
        throw std::out_of_range("beginIndex is greater than or equal to endIndex.");
    if (begin >= bArray.size())
        throw std::out_of_range("beginIndex is larger than length of byte array.");
    if (end > bArray.size())
        throw std::out_of_range("endIndex is larger than length of byte array.");
    if (begin < 0)
        outOfBounds(begin, bArray.size());
    return bArray.mid(begin, end - begin);
}

int ByteArray::indexOf(char value, int start) const {
    if (start < 0)
        outOfBounds(start, bArray.size());
    // A start past the end just finds nothing, unlike a negative one, which raises the exception.
    if (start >= bArray.size())
        return -1;
    const void* hit = std::memchr(bArray.constData() + start, value, size_t(bArray.size() - start));
    // The distance from the array's beginning, not from start, so the result is an index into the
    // whole array.
    return hit ? int(static_cast<const char*>(hit) - bArray.constData()) : -1;
}

int ByteArray::indexOf(QChar value, int start) const {
    bool findable = false;
    const char b = byteOfChar(value, findable);
    // Tested before findable is used, so a negative start raises the exception even for a
    // character that cannot be found.
    if (start < 0)
        outOfBounds(start, bArray.size());
    return findable ? indexOf(b, start) : -1;
}

int ByteArray::indexOf(const QString& pattern, int start) const {
    // The pattern is compared as bytes of the local 8-bit encoding, so the result is a byte index,
    // not a character index.
    return indexOf(pattern.toLocal8Bit(), start);
}

int ByteArray::indexOf(const QByteArray& pattern, int start) const {
    // A negative start answers -1 here, whereas the search for a single byte raises an exception.
    if (start < 0 || start >= bArray.size() || pattern.size() > bArray.size())
        return -1;
    // An empty pattern is found at start itself, but not in an empty array, where the test above
    // has already answered.
    if (pattern.isEmpty())
        return start;
    return int(QByteArrayView(bArray).indexOf(QByteArrayView(pattern), start));
}

int ByteArray::lastIndexOf(char value) const {
    return bArray.isEmpty() ? -1 : lastIndexOf(value, length() - 1);
}

int ByteArray::lastIndexOf(char value, int start) const {
    // The search runs backwards and includes start, which therefore has to be a valid index.
    if (start < 0 || start >= bArray.size())
        return -1;
    for (int i = start; i >= 0; --i) {
        if (bArray[i] == value)
            return i;
    }
    return -1;
}

int ByteArray::lastIndexOf(QChar value) const {
    return bArray.isEmpty() ? -1 : lastIndexOf(value, length() - 1);
}

int ByteArray::lastIndexOf(QChar value, int start) const {
    bool findable = false;
    const char b = byteOfChar(value, findable);
    return findable ? lastIndexOf(b, start) : -1;
}

int ByteArray::lastIndexOf(const QString& pattern) const {
    return lastIndexOf(pattern.toLocal8Bit());
}

int ByteArray::lastIndexOf(const QString& pattern, int start) const {
    return lastIndexOf(pattern.toLocal8Bit(), start);
}

int ByteArray::lastIndexOf(const QByteArray& pattern) const {
    if (pattern.size() > bArray.size())
        return -1;
    // The last place where the pattern still fits: 5 bytes and a pattern of 2 give 3. An empty
    // pattern is found at the array's size.
    return lastIndexOfPattern(pattern, int(bArray.size() - pattern.size()));
}

int ByteArray::lastIndexOf(const QByteArray& pattern, int start) const {
    if (start >= bArray.size() || pattern.size() > bArray.size())
        return -1;
    // Clamped so that the pattern fits: "ab" in "abcab" from 4 begins at min(4, 3) = 3 and is
    // found there. A negative start skips the loop and gives -1.
    return lastIndexOfPattern(pattern, std::min(start, int(bArray.size() - pattern.size())));
}

// Both callers limit start to the array's size minus the pattern's; a larger value would compare
// bytes beyond the end.
int ByteArray::lastIndexOfPattern(const QByteArray& pattern, int start) const {
    for (int i = start; i >= 0; --i) {
        if (sameBytes(bArray.constData() + i, pattern))
            return i;
    }
    return -1;
}

QByteArray ByteArray::replace(char oldByte, char newByte) const {
    QByteArray out = bArray;
    std::replace(out.begin(), out.end(), oldByte, newByte);
    return out;
}

QByteArray ByteArray::replace(QChar oldChar, QChar newChar) const {
    // The low eight bits count here, so 'é' (0xE9) can be replaced although the QChar searches do
    // not find it.
    return replace(char(oldChar.unicode() & 0xFF), char(newChar.unicode() & 0xFF));
}

QByteArray ByteArray::replace(const QByteArray& oldBytes, const QByteArray& newBytes) const {
    // Equal sizes are required because the new bytes are written in place, without moving the
    // rest.
    if (oldBytes.size() != newBytes.size())
        throw std::out_of_range("oldByteArray is a different size than newByteArray.");
    if (oldBytes.size() > bArray.size())
        throw std::out_of_range("oldByteArray is larger than the byte array.");
    if (newBytes.size() > bArray.size())
        throw std::out_of_range("newByteArray is larger than the byte array.");
    QByteArray out = bArray;
    if (oldBytes.isEmpty())
        return out;
    // Matches are looked for in the original bytes, so overlapping occurrences are all written.
    for (qsizetype i = 0; i + oldBytes.size() <= bArray.size(); ++i) {
        // Later matches write over earlier ones: replacing "aa" with "bc" in "aaa" gives "bca"
        // after the first match and "bbc" after the second.
        if (sameBytes(bArray.constData() + i, oldBytes))
            std::memcpy(out.data() + i, newBytes.constData(), size_t(newBytes.size()));
    }
    return out;
}

void ByteArray::replaceAndResize(const QByteArray& oldBytes, const QByteArray& newBytes) {
    if (oldBytes.size() > bArray.size())
        throw std::out_of_range("oldByteArray is larger than the byte array.");
    if (oldBytes.isEmpty())
        return;
    // The view points into bArray, which must stay unchanged until the last piece has been copied;
    // the result grows in a separate array.
    QByteArrayView view(bArray);
    qsizetype hit = view.indexOf(QByteArrayView(oldBytes));
    if (hit < 0)
        return;
    QByteArray out;
    out.reserve(bArray.size());
    qsizetype from = 0;
    while (hit >= 0) {
        out.append(bArray.constData() + from, hit - from);
        out.append(newBytes);
        // The search goes on behind the match, so overlapping matches are not replaced and
        // inserted bytes are not searched again: "aa" to "b" turns "aaa" into "ba".
        from = hit + oldBytes.size();
        hit = view.indexOf(QByteArrayView(oldBytes), from);
    }
    // Copies what follows the last match; the loop itself only copies up to each match.
    out.append(bArray.constData() + from, bArray.size() - from);
    bArray = std::move(out);
}

QByteArray ByteArray::resize(int length) const {
    if (length < 0)
        outOfBounds(length, bArray.size());
    // Cuts when the new length is smaller; otherwise zero bytes are added at the end, so "abc"
    // resized to 5 gets two of them.
    QByteArray out = bArray.left(length);
    if (out.size() < length)
        out.append(QByteArray(length - out.size(), '\0'));
    return out;
}

QList<QByteArray> ByteArray::split(char delimiter) const {
    // Without a delimiter the whole array is the single piece, even when it is empty.
    if (!bArray.contains(delimiter))
        return {bArray};
    QList<QByteArray> pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < bArray.size(); ++i) {
        if (bArray[i] == delimiter) {
            pieces.append(bArray.mid(from, i - from));
            from = i + 1;
        }
    }
    // The rest after the last delimiter is always added, so "a,b," split at the comma gives "a",
    // "b" and an empty piece.
    pieces.append(bArray.mid(from));
    return pieces;
}

bool ByteArray::startsWith(const QByteArray& prefix, int offset) const {
    // An offset beyond the end makes the difference negative, so even an empty prefix is refused
    // there; at exactly the end an empty prefix matches.
    if (offset < 0 || prefix.size() > bArray.size() - offset)
        return false;
    return sameBytes(bArray.constData() + offset, prefix);
}

QString ByteArray::toHexArray() const {
    return StringUtils::bytesToHex(bArray);
}
