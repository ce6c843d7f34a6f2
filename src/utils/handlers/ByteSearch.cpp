/*
 * Finds a byte string either exactly, through Qt, or with ASCII letters matching in both cases.
 * The entry point raises a negative start to 0 and answers -1 for an empty needle or one that no
 * longer fits, so the folded search can rely on at least one needle byte. It compares through a
 * fold table built on first use and shared afterwards.
 */
#include "utils/handlers/ByteSearch.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const std::array<unsigned char, 256>& asciiFold() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = (i >= 'A' && i <= 'Z') ? char(i + 32) : char(i);
        return t;
    }();
    return table;
}

// Horspool over folded bytes: the skip is looked up by the raw byte, so both cases of a letter share one
// entry without a fold in the loop.
qint64 foldedSearch(const unsigned char* text, qint64 size, const unsigned char* needle, qint64 m, qint64 from) {
    const auto& fold = asciiFold();
    std::vector<unsigned char> folded(static_cast<size_t>(m));
    for (qint64 i = 0; i < m; ++i)
        folded[size_t(i)] = fold[needle[i]];
    std::array<qint64, 256> skip;
    skip.fill(m);
    for (qint64 i = 0; i + 1 < m; ++i)
        skip[folded[size_t(i)]] = m - 1 - i;
    // Capitals take their small letter's skip, as the text byte is looked up unfolded. For the
    // needle "abc", a and A skip 2, b and B skip 1, other bytes 3.
    for (int b = 'A'; b <= 'Z'; ++b)
        skip[size_t(b)] = skip[fold[size_t(b)]];
    const unsigned char lastByte = folded[size_t(m - 1)];
    for (qint64 pos = from; pos <= size - m;) {
        const unsigned char c = text[pos + m - 1];
        if (fold[c] == lastByte) {
            qint64 j = m - 2;
            while (j >= 0 && fold[text[pos + j]] == folded[size_t(j)])
                --j;
            if (j < 0)
                return pos;
        }
        // At least 1, since the needle's last position sets no skip, so the loop moves on.
        pos += skip[c];
    }
    return -1;
}

} // namespace

qint64 ByteSearch::indexOf(QByteArrayView bytes, QByteArrayView needle, qint64 from, bool caseSensitive) {
    if (from < 0)
        from = 0;
    if (needle.isEmpty() || from + needle.size() > bytes.size())
        return -1;
    if (caseSensitive)
        return bytes.indexOf(needle, from);
    return foldedSearch(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                        reinterpret_cast<const unsigned char*>(needle.data()), needle.size(), from);
}
