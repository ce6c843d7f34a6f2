/*
 * Indents an XML document directly from its UTF-8 bytes in one forward pass, for a subset of XML
 * it can check by itself. format runs a Scanner, whose cursor p_ moves over the input while each
 * piece of markup goes straight to the IndentingWriter. Anything outside the subset throws
 * Decline, which format turns into an empty optional, so half-written output is not handed out.
 * Names and undecoded texts are views into the input, which must therefore stay alive and
 * unchanged during the run.
 */
#include "utils/handlers/Utf8PrettyPrinter.h"

#include "utils/handlers/IndentingWriter.h"
#include "utils/handlers/SafeXmlStream.h"

#include <QChar>

#include <cstring>
#include <vector>

namespace {

// Thrown where the document leaves this road: the full reader takes it from the start.
struct Decline {};

using Writer = IndentingWriter<QByteArray>;

// A carriage return is not a blank here and no other step accepts it, so input with CR LF line
// ends is declined.
bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isNameStartByte(uchar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The colon is let through here and its place is checked in name(). quoted() uses the same set for
// values such as "1.0" and "UTF-8".
bool isNameByte(uchar c) {
    return isNameStartByte(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
}

// Characters a reference may stand for; as they stand in the text, control characters other than tab and
// line feed are left to the full reader, and so is the range from DEL to the C1 controls.
bool isReferable(char32_t c) {
    // The gaps between the upper ranges leave out the surrogates and U+FFFE and U+FFFF, which XML
    // does not allow.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The value comes from reference(), so it is already a permitted character and needs no check
// here. U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

class Scanner {
public:
    Scanner(QByteArrayView data, Writer& writer) : p_(data.data()), end_(data.data() + data.size()), writer_(writer) {}

    void run();

private:
    bool startsWith(const char* s, qsizetype n) const { return end_ - p_ >= n && std::memcmp(p_, s, n) == 0; }
    // Past the end this gives NUL, which equals no markup character, so callers can look ahead
    // without a bounds check.
    char peek(qsizetype ahead = 0) const { return end_ - p_ > ahead ? p_[ahead] : '\0'; }
    void expect(char c) {
        if (p_ >= end_ || *p_ != c)
            throw Decline();
        ++p_;
    }
    bool skipBlanks() {
        const char* from = p_;
        while (p_ < end_ && isBlankByte(*p_))
            ++p_;
        return p_ > from;
    }

    void declaration();
    QByteArrayView quoted();
    bool misc(bool write);
    void content();
    QByteArrayView name();
    void startTag();
    void attribute();
    void endTag();
    void text();
    void comment(bool write);
    void instruction(bool write);
    void cdata();
    char32_t reference();
    void character();
    char32_t multibyte();
    QByteArrayView until(const char* stop, qsizetype n);

    const char* p_;
    const char* const end_;
    Writer& writer_;
    // Names of the elements still open, innermost last; endTag() compares against the last one.
    std::vector<QByteArrayView> open_;
    std::vector<Writer::Attribute> attributes_;
    std::vector<QByteArray> decodedValues_; // buffers keep their place when the vector grows
    QByteArray text_;
};

void Scanner::run() {
    // The blank after the name keeps an instruction such as <?xml-stylesheet from being read as
    // the declaration.
    if (startsWith("<?xml", 5) && isBlankByte(peek(5)))
        declaration();
    for (;;) {
        skipBlanks();
        // Text before the root, a byte order mark and the end of the input all fail this test.
        if (peek() != '<')
            throw Decline();
        // Comments and instructions outside the root are checked but not written.
        if (!misc(false))
            break;
    }
    if (peek(1) == '!')
        throw Decline(); // a type declaration
    startTag();
    // For an empty root such as <a/> nothing was put on open_, so this returns at once.
    content();
    for (;;) {
        skipBlanks();
        if (p_ == end_)
            return;
        if (*p_ != '<' || !misc(false))
            throw Decline();
    }
}

// Version 1.0, UTF-8 if an encoding is named, standalone yes or no.
void Scanner::declaration() {
    p_ += 5;
    skipBlanks();
    // A null view means the name does not stand here. An empty quoted value is a view that is not
    // null, so it still reaches the value checks.
    const auto pseudoAttribute = [this](const char* name) {
        const qsizetype n = qsizetype(std::strlen(name));
        if (!startsWith(name, n))
            return QByteArrayView();
        p_ += n;
        skipBlanks();
        expect('=');
        skipBlanks();
        return quoted();
    };
    if (pseudoAttribute("version") != "1.0")
        throw Decline();
    // The blank before a pseudo-attribute is required: without one the next name is not looked
    // for, and the expected '?' then declines the input. The fixed sequence of calls also enforces
    // the order version, encoding, standalone.
    bool blank = skipBlanks();
    if (const QByteArrayView encoding = blank ? pseudoAttribute("encoding") : QByteArrayView(); !encoding.isNull()) {
        if (encoding.size() != 5 || qstrnicmp(encoding.data(), "utf-8", 5) != 0)
            throw Decline();
        blank = skipBlanks();
    }
    if (const QByteArrayView standalone = blank ? pseudoAttribute("standalone") : QByteArrayView();
        !standalone.isNull()) {
        if (standalone != "yes" && standalone != "no")
            throw Decline();
        skipBlanks();
    }
    expect('?');
    expect('>');
}

QByteArrayView Scanner::quoted() {
    const char quote = peek();
    if (quote != '"' && quote != '\'')
        throw Decline();
    const char* start = ++p_;
    while (p_ < end_ && isNameByte(*p_))
        ++p_;
    const QByteArrayView value(start, p_ - start);
    expect(quote);
    return value;
}

// A comment or processing instruction, if one stands here.
bool Scanner::misc(bool write) {
    if (startsWith("<!--", 4))
        comment(write);
    else if (peek(1) == '?')
        instruction(write);
    else
        return false;
    return true;
}

// Ends when endTag() removes the root from open_; input that stops earlier is declined. CDATA and
// comments also begin with "<!", so CDATA is tested before that prefix is refused, and comments
// are exempted from the refusal.
void Scanner::content() {
    while (!open_.empty()) {
        if (p_ == end_)
            throw Decline();
        if (*p_ != '<')
            text();
        else if (peek(1) == '/')
            endTag();
        else if (startsWith("<![CDATA[", 9))
            cdata();
        else if (peek(1) == '!' && !startsWith("<!--", 4))
            throw Decline();
        else if (!misc(true))
            startTag();
    }
}

// ASCII names, with a colon only between two parts.
QByteArrayView Scanner::name() {
    const char* start = p_;
    if (p_ == end_ || !isNameStartByte(*p_))
        throw Decline();
    // "a:b" passes; "a:b:c" fails at the second colon and "a:" because the colon comes last.
    const char* colon = nullptr;
    for (++p_; p_ < end_ && isNameByte(*p_); ++p_)
        if (*p_ == ':') {
            if (colon)
                throw Decline();
            colon = p_;
        }
    // A byte outside ASCII here would belong to a longer name, so the document is declined instead
    // of the name being cut short.
    if (p_ < end_ && uchar(*p_) >= 0x80)
        throw Decline();
    if (colon == p_ - 1)
        throw Decline();
    return QByteArrayView(start, p_ - start);
}

void Scanner::startTag() {
    ++p_;
    const QByteArrayView tag = name();
    attributes_.clear();
    decodedValues_.clear();
    for (;;) {
        // Attributes need a blank between them: a="1"b="2" is declined. Before '>' or '/' it is
        // optional.
        const bool blank = skipBlanks();
        const char c = peek();
        if (c == '>' || c == '/') {
            p_ += c == '/' ? 1 : 0;
            expect('>');
            // open_ holds the ancestors only, so with the root as level 1 the deepest element
            // allowed is at level MAX_DEPTH, empty elements included.
            if (qsizetype(open_.size()) >= SafeXmlStream::MAX_DEPTH)
                throw Decline();
            writer_.startElement(tag, attributes_);
            if (c == '/')
                writer_.endElement(tag);
            else
                open_.push_back(tag);
            return;
        }
        if (!blank)
            throw Decline();
        attribute();
    }
}

// The value as the reader gives it: references replaced, tabs and line feeds made blanks.
void Scanner::attribute() {
    const QByteArrayView key = name();
    skipBlanks();
    expect('=');
    skipBlanks();
    const char quote = peek();
    if (quote != '"' && quote != '\'')
        throw Decline();
    const char* start = ++p_;
    // Start of the bytes not yet copied to value. For x&amp;y the "x" is copied, '&' appended, and
    // run then points at "y". A value without references, tabs or line feeds is not copied at all.
    const char* run = start;
    bool plain = true;
    QByteArray value;
    for (;;) {
        if (p_ == end_ || *p_ == '<')
            throw Decline();
        const char c = *p_;
        if (c == quote)
            break;
        if (c == '&' || c == '\t' || c == '\n') {
            plain = false;
            value.append(run, p_ - run);
            if (c == '&') {
                // Appended as it is: a line feed written as &#10; stays a line feed, while a
                // literal one becomes a blank.
                appendUtf8(value, reference());
            } else {
                value.append(' ');
                ++p_;
            }
            run = p_;
        } else {
            character();
        }
    }
    QByteArrayView v(start, p_ - start);
    if (!plain) {
        value.append(run, p_ - run);
        // The view must be taken from the stored array, since value is gone when this method
        // returns. Its bytes last until the next start tag clears the vector, after the writer has
        // been given them.
        decodedValues_.push_back(std::move(value));
        v = decodedValues_.back();
    }
    ++p_;
    // A 65th attribute declines the document, which also bounds the search for duplicates below.
    if (attributes_.size() >= 64)
        throw Decline();
    for (const Writer::Attribute& a : attributes_)
        if (a.name == key)
            throw Decline();
    attributes_.push_back({key, v});
}

void Scanner::endTag() {
    p_ += 2;
    const QByteArrayView tag = name();
    skipBlanks();
    expect('>');
    // content() calls this only while an element is open, so back() is valid. Crossed tags such as
    // <a><b></a> are declined here.
    if (tag != open_.back())
        throw Decline();
    open_.pop_back();
    writer_.endElement(tag);
}

void Scanner::text() {
    const char* start = p_;
    const char* run = start;
    // Stays true while every character so far is white space; the writer is told the opposite in
    // its last argument.
    bool blank = true;
    bool decoded = false;
    while (p_ < end_ && *p_ != '<') {
        const uchar c = *p_;
        if (c == '&') {
            // text_ is shared by all text runs, so the first reference in a run drops what an
            // earlier one left. For "a &lt; b" it then collects "a ", "<" and " b".
            if (!decoded)
                text_.clear();
            decoded = true;
            text_.append(run, p_ - run);
            const char32_t r = reference();
            // This test knows more than the ASCII blanks: a no-break space counts as blank too.
            blank = blank && QChar::isSpace(r);
            appendUtf8(text_, r);
            run = p_;
        } else if (c >= 0x80) {
            const char32_t u = multibyte();
            blank = blank && QChar::isSpace(u);
        } else {
            // XML forbids this sequence in plain text.
            if (c == ']' && startsWith("]]>", 3))
                throw Decline();
            blank = blank && isBlankByte(char(c));
            character();
        }
    }
    if (decoded)
        text_.append(run, p_ - run);
    writer_.characters(decoded ? QByteArrayView(text_) : QByteArrayView(start, p_ - start), false, !blank);
}

void Scanner::comment(bool write) {
    p_ += 4;
    // The first "--" must be followed by '>', so "<!-- a -- b -->" and an ending of "--->" are
    // both declined.
    const QByteArrayView body = until("--", 2);
    expect('>');
    if (write)
        writer_.comment(body);
}

void Scanner::instruction(bool write) {
    p_ += 2;
    const QByteArrayView target = name();
    // The target xml is reserved in any letter case, which also catches a declaration that is not
    // at the very start.
    if (target.contains(':') || (target.size() == 3 && qstrnicmp(target.data(), "xml", 3) == 0))
        throw Decline();
    QByteArrayView data("");
    if (startsWith("?>", 2))
        p_ += 2;
    else if (skipBlanks())
        data = until("?>", 2);
    else
        throw Decline();
    if (write)
        writer_.instruction(target, data);
}

void Scanner::cdata() {
    p_ += 9;
    // Reported as not blank even when the section holds only white space, unlike text().
    writer_.characters(until("]]>", 3), true, true);
}

// The five predefined entities and character references; any other name is declared nowhere here.
char32_t Scanner::reference() {
    ++p_;
    char32_t c = 0;
    if (peek() == '#') {
        ++p_;
        const bool hex = peek() == 'x';
        p_ += hex ? 1 : 0;
        int digits = 0;
        for (; p_ < end_ && *p_ != ';'; ++p_, ++digits) {
            const char d = *p_;
            const int value = d >= '0' && d <= '9'                            ? d - '0'
                              : hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f' ? (d | 0x20) - 'a' + 10
                                                                              : -1;
            // At most 8 digits are taken, so c cannot overflow: the largest hexadecimal value is
            // FFFFFFFF. Leading zeros count as digits. For &#x41; the sum is 4 * 16 + 1 = 65.
            if (value < 0 || digits >= 8)
                throw Decline();
            c = c * (hex ? 16 : 10) + char32_t(value);
        }
        if (digits == 0 || !isReferable(c))
            throw Decline();
    } else {
        static constexpr struct {
            const char* name;
            qsizetype size;
            char32_t c;
        } predefined[] = {{"lt", 2, '<'}, {"gt", 2, '>'}, {"amp", 3, '&'}, {"quot", 4, '"'}, {"apos", 4, '\''}};
        bool found = false;
        for (const auto& e : predefined)
            if (startsWith(e.name, e.size) && peek(e.size) == ';') {
                p_ += e.size;
                c = e.c;
                found = true;
                break;
            }
        if (!found)
            throw Decline();
    }
    expect(';');
    return c;
}

// One character as it stands in the text.
void Scanner::character() {
    const uchar c = *p_;
    if (c >= 0x80)
        multibyte();
    else if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F)
        throw Decline();
    else
        ++p_;
}

// A UTF-8 sequence in its shortest form for a character XML allows.
char32_t Scanner::multibyte() {
    const uchar lead = *p_;
    int more;
    char32_t c;
    // C0 and C1 could only begin overlong forms, and leads from F5 up would pass U+10FFFF. C3 A9
    // gives 3 * 64 + 41 = E9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
    } else {
        throw Decline();
    }
    // The whole sequence must lie inside the input before its following bytes are read.
    if (end_ - p_ <= more)
        throw Decline();
    for (int i = 1; i <= more; ++i) {
        const uchar next = p_[i];
        if ((next & 0xC0) != 0x80)
            throw Decline();
        c = (c << 6) | (next & 0x3F);
    }
    // The lower bounds refuse overlong forms such as E0 80 80; two-byte forms need none because C2
    // already starts at 80. Encoded surrogates and C1 controls fail in isReferable().
    if ((more == 2 && c < 0x800) || (more == 3 && c < 0x10000) || !isReferable(c))
        throw Decline();
    p_ += more + 1;
    return c;
}

// The characters up to the stop mark, which is passed.
QByteArrayView Scanner::until(const char* stop, qsizetype n) {
    const char* start = p_;
    // The mark is looked for before each character is passed, so the first occurrence ends the
    // body. Everything before it is still checked by character(), and input that ends without the
    // mark is declined.
    while (!(p_ < end_ && *p_ == *stop && startsWith(stop, n))) {
        if (p_ == end_)
            throw Decline();
        character();
    }
    const QByteArrayView body(start, p_ - start);
    p_ += n;
    return body;
}

} // namespace

std::optional<QByteArray> Utf8PrettyPrinter::format(QByteArrayView data, bool declaration) {
    QByteArray out;
    // The source's own declaration is checked but not copied; this flag alone decides whether the
    // output begins with one.
    if (declaration)
        out = Writer::DECLARATION;
    Writer writer(out);
    writer.reserve(data.size());
    try {
        Scanner(data, writer).run();
    } catch (const Decline&) {
        return std::nullopt;
    }
    out.chop(1); // the last line break
    return out;
}
