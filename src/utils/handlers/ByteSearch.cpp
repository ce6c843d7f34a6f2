#include "utils/handlers/ByteSearch.h"

#include <algorithm>
#include <array>
#include <functional>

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

struct FoldHash {
    size_t operator()(char c) const { return asciiFold()[static_cast<unsigned char>(c)]; }
};

struct FoldEqual {
    bool operator()(char a, char b) const {
        return asciiFold()[static_cast<unsigned char>(a)] == asciiFold()[static_cast<unsigned char>(b)];
    }
};

} // namespace

qint64 ByteSearch::indexOf(QByteArrayView bytes, QByteArrayView needle, qint64 from, bool caseSensitive) {
    if (from < 0)
        from = 0;
    if (needle.isEmpty() || from + needle.size() > bytes.size())
        return -1;
    if (caseSensitive)
        return bytes.indexOf(needle, from);
    const char* first = bytes.data() + from;
    const char* last = bytes.data() + bytes.size();
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end(), FoldHash(), FoldEqual());
    const char* hit = std::search(first, last, searcher);
    return hit == last ? -1 : hit - bytes.data();
}
