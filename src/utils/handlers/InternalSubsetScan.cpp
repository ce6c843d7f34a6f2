/*
 * Walks the text once with a single position, i_, from the prolog through the document type to the
 * closing bracket of the internal subset, and fills the result as it goes. Comments, processing
 * instructions and quoted literals are stepped over whole, so that a '%', '>' or ']' inside them
 * is not taken for markup. The reading helpers leave i_ behind what they read, and the next one
 * starts there. One template serves both encodings; only the byte order mark and the conversion to
 * QString differ.
 */
#include "utils/handlers/InternalSubsetScan.h"

#include "utils/handlers/EntitySizes.h"
#include "utils/handlers/PayloadText.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Works on UTF-8 bytes or UTF-16 text alike: everything it looks for is ASCII.
template <typename Text> class Scanner {
public:
    Scanner(const Text& text, InternalSubsetScan& out) : t_(text), n_(text.size()), out_(out) {}

    void run() {
        if (!skipProlog() || !at("<!DOCTYPE"))
            return;
        i_ += 9;
        while (i_ < n_ && t_[i_] != '[') {
            if (t_[i_] == '>')
                return; // no internal subset
            // A system or public identifier may hold '[' or '>', so it is skipped as a literal.
            if (isQuote(t_[i_]))
                skipLiteral();
            else
                ++i_;
        }
        ++i_;
        subset();
    }

private:
    static bool isQuote(auto c) { return c == '"' || c == '\''; }
    static bool isSpace(auto c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    bool at(const char* s) const {
        qsizetype k = i_;
        for (; *s; ++s, ++k)
            if (k >= n_ || t_[k] != *s)
                return false;
        return true;
    }
    // Moves past the next occurrence of s; false when there is none.
    bool skipPast(const char* s) {
        const qsizetype length = qsizetype(strlen(s));
        for (; i_ < n_; ++i_)
            if (at(s)) {
                i_ += length;
                return true;
            }
        return false;
    }
    void skipSpace() {
        while (i_ < n_ && isSpace(t_[i_]))
            ++i_;
    }
    // The literal starting at i_, without its quotes; i_ moves past it.
    QString skipLiteral() {
        const auto quote = t_[i_];
        const qsizetype start = ++i_;
        while (i_ < n_ && t_[i_] != quote)
            ++i_;
        const QString literal = toString(start, i_);
        // An unclosed literal runs to the end of the text and leaves i_ at n_ + 1, so bounds on i_
        // are tested with < or >=, not with equality.
        ++i_;
        return literal;
    }
    QString toString(qsizetype from, qsizetype to) const {
        if constexpr (std::is_same_v<Text, QByteArray>)
            return PayloadText::toText(QByteArrayView(t_).sliced(from, to - from), true); // U+FEFF may start a name
        else
            return t_.mid(from, to - from);
    }

    // The declaration, processing instructions, comments and white space before the type definition.
    bool skipProlog() {
        // The mark is three bytes in UTF-8 and a single unit in UTF-16; left in place, it would
        // keep the "<?" or "<!DOCTYPE" after it from being seen.
        if constexpr (std::is_same_v<Text, QByteArray>) {
            if (at("\xEF\xBB\xBF"))
                i_ += 3;
        } else if (n_ > 0 && t_[0] == QChar(0xFEFF)) {
            ++i_;
        }
        for (;;) {
            skipSpace();
            if (at("<?")) {
                if (!skipPast("?>"))
                    return false;
            } else if (at("<!--")) {
                if (!skipPast("-->"))
                    return false;
            } else {
                return true;
            }
        }
    }

    void subset() {
        while (i_ < n_ && t_[i_] != ']') {
            // Comments and instructions are tested before quotes, since an apostrophe in a comment
            // would otherwise start a literal and swallow declarations after it.
            if (at("<!--")) {
                if (!skipPast("-->"))
                    return;
            } else if (at("<?")) {
                if (!skipPast("?>"))
                    return;
            } else if (at("<!ENTITY")) {
                i_ += 8;
                entity();
            } else if (isQuote(t_[i_])) {
                skipLiteral();
            } else if (t_[i_] == '%' && i_ + 1 < n_ && !isSpace(t_[i_ + 1])) {
                reference();
            } else {
                ++i_;
            }
        }
    }

    // After "<!ENTITY": a parameter entity's name and value are kept; the rest of any declaration is
    // read on by subset().
    void entity() {
        skipSpace();
        // A general entity is left here at its name; subset() then passes over its value as a
        // literal.
        if (i_ >= n_ || t_[i_] != '%')
            return;
        ++i_;
        skipSpace();
        const qsizetype start = i_;
        while (i_ < n_ && !isSpace(t_[i_]) && !isQuote(t_[i_]) && t_[i_] != '>')
            ++i_;
        const QString name = toString(start, i_);
        skipSpace();
        // An external entity has SYSTEM or PUBLIC here instead of a quote and is not kept. A name
        // declared twice is appended twice, in document order.
        if (i_ < n_ && isQuote(t_[i_]))
            out_.parameterEntities.append({name, resolveCharacters(skipLiteral())});
    }

    // "%name;" between the declarations; i_ moves past it.
    void reference() {
        qsizetype k = i_ + 1;
        while (k < n_ && !isSpace(t_[k]) && !isQuote(t_[k]) && t_[k] != ';' && t_[k] != '%' && t_[k] != '<' &&
               t_[k] != '>')
            ++k;
        // With "%a;" at 10, k stops at 12, the name is the one character at 11, and i_ goes on to
        // 13. Without a name or a ';' nothing is recorded, and reading goes on where k stopped.
        if (k < n_ && t_[k] == ';' && k > i_ + 1) {
            out_.references.append(toString(i_ + 1, k));
            ++k;
        }
        i_ = std::max(k, i_ + 1);
    }

    static int digitValue(QChar c, bool hex) {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (hex && c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (hex && c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    // "&#37;" and "&#x25;" stand for '%' in a value; every other character reference is one character.
    static QString resolveCharacters(const QString& value) {
        QString out;
        out.reserve(value.size());
        const qsizetype n = value.size();
        for (qsizetype k = 0; k < n; ++k) {
            if (value[k] != u'&' || k + 1 >= n || value[k + 1] != u'#') {
                out += value[k];
                continue;
            }
            const bool hex = k + 2 < n && value[k + 2] == u'x';
            const qsizetype first = k + (hex ? 3 : 2);
            qsizetype end = first;
            uint code = 0;
            // The code is capped at 0x110000, one above the last Unicode code point, so a long run
            // of digits cannot overflow. "&#x25;" gives 2 * 16 + 5 = 37, which is '%'.
            for (int digit; end < n && (digit = digitValue(value[end], hex)) >= 0; ++end)
                code = std::min(code * (hex ? 16 : 10) + uint(digit), 0x110000u);
            // Without digits or a ';' it is no reference: the '&' is copied and the rest follows
            // as ordinary characters.
            if (end >= n || value[end] != u';' || end == first) {
                out += value[k];
                continue;
            }
            out += code == '%' ? u'%' : u'c';
            k = end;
        }
        return out;
    }

    // Held by reference, so the text must outlive the scanner.
    const Text& t_;
    const qsizetype n_;
    qsizetype i_ = 0;
    InternalSubsetScan& out_;
};

} // namespace

InternalSubsetScan InternalSubsetScan::of(const QByteArray& utf8) {
    InternalSubsetScan out;
    Scanner<QByteArray>(utf8, out).run();
    return out;
}

InternalSubsetScan InternalSubsetScan::of(const QString& text) {
    InternalSubsetScan out;
    Scanner<QString>(text, out).run();
    return out;
}
