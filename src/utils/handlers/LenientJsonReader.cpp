/*
 * Turns relaxed JSON text into a JsonNode tree by recursive descent over one cursor, pos_, that
 * only moves forward. read() takes the outermost value; value() looks at one character and hands
 * over to object(), array(), quoted() or an unquoted literal, and the two containers call value()
 * again one level deeper. Each parsing step returns false on failure, and the callers pass that
 * straight up, so the first error ends the whole read. The cursor and the error are never reset,
 * so an instance serves one read().
 */
#include "utils/handlers/LenientJsonReader.h"

#include "utils/lang/LanguageBundle.h"

#include <QRegularExpression>

namespace {
// Deep enough for any real payload, shallow enough that a hostile one cannot exhaust the stack.
constexpr int maxDepth = 512;

// The characters that end an unquoted name or value. Anything else belongs to it, so a-b.c is one
// literal, while a=b stops after a.
bool isLiteralEnd(QChar c) {
    switch (c.unicode()) {
    case '/':
    case '\\':
    case ';':
    case '#':
    case '=':
    case '{':
    case '}':
    case '[':
    case ']':
    case ':':
    case ',':
    case ' ':
    case '\t':
    case '\f':
    case '\r':
    case '\n':
    case '"':
    case '\'':
        return true;
    default:
        return false;
    }
}

// Decides between Number and String for an unquoted literal. -0.5e3 is a number; 01, +1 and .5 do
// not fit the pattern and are kept as strings.
bool looksLikeNumber(const QString& s) {
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    // The lenient form also takes the non-finite numbers.
    return number.match(s).hasMatch() || s == u"NaN" || s == u"Infinity" || s == u"-Infinity";
}

QString text(const char* key, qsizetype offset) {
    return LanguageBundle::load(LanguageBundle::UTILS)->format(QString::fromLatin1(key), {QString::number(offset)});
}
} // namespace

LenientJsonReader::LenientJsonReader(const QString& text) : src_(text) {}

// On failure the partly filled node is dropped and only the error remains.
std::optional<JsonNode> LenientJsonReader::read() {
    JsonNode node;
    if (!skipSpace())
        return std::nullopt;
    // A text of nothing but blanks and comments gives the default node, whose kind is Null.
    if (atEnd())
        return node;
    if (!value(node, 0) || !skipSpace())
        return std::nullopt;
    // The blanks and comments after the value are already skipped, so whatever is left is a second
    // value or stray text, as in "1 2".
    if (!atEnd()) {
        fail("json.error.trailing");
        return std::nullopt;
    }
    return node;
}

// Keeps the first error only, with the cursor as its offset. It returns false so that a caller can
// report and give up in one return statement.
bool LenientJsonReader::fail(const QString& key) {
    if (errorAt_ < 0) {
        errorAt_ = pos_;
        error_ = text(key.toLatin1().constData(), pos_);
    }
    return false;
}

// Returns false only for a block comment without an end; reaching the end of the text counts as
// success, so callers test atEnd() themselves.
bool LenientJsonReader::skipSpace() {
    while (!atEnd()) {
        const QChar c = src_[pos_];
        if (c.isSpace()) {
            ++pos_;
        } else if (c == u'#' || (c == u'/' && pos_ + 1 < src_.size() && src_[pos_ + 1] == u'/')) {
            // Stops on the line break, which the next turn skips as white space.
            while (!atEnd() && src_[pos_] != u'\n' && src_[pos_] != u'\r')
                ++pos_;
        } else if (c == u'/' && pos_ + 1 < src_.size() && src_[pos_ + 1] == u'*') {
            const qsizetype end = src_.indexOf(QStringLiteral("*/"), pos_ + 2);
            if (end < 0)
                return fail(QStringLiteral("json.error.comment"));
            pos_ = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

// Expects the cursor on the first character of the value, blanks already skipped. The outermost
// value has depth 0.
bool LenientJsonReader::value(JsonNode& out, int depth) {
    if (depth > maxDepth)
        return fail(QStringLiteral("json.error.depth"));
    if (atEnd())
        return fail(QStringLiteral("json.error.end"));
    const QChar c = src_[pos_];
    if (c == u'{')
        return object(out, depth);
    if (c == u'[')
        return array(out, depth);
    if (c == u'"' || c == u'\'') {
        out.kind = JsonNode::Kind::String;
        return quoted(out.text);
    }
    // An empty literal means the cursor stands on a delimiter: in "[1,,2]" the second comma is met
    // where a value should start.
    const QString literal = unquotedLiteral();
    if (literal.isEmpty())
        return fail(QStringLiteral("json.error.value"));
    // Only unquoted words get here, so "null" or "12" in quotes stays a string.
    if (literal == u"null") {
        out.kind = JsonNode::Kind::Null;
    } else if (literal == u"true" || literal == u"false") {
        out.kind = JsonNode::Kind::Boolean;
        out.text = literal;
    } else if (looksLikeNumber(literal)) {
        out.kind = JsonNode::Kind::Number;
        out.text = literal;
    } else {
        out.kind = JsonNode::Kind::String;
        out.text = literal;
    }
    return true;
}

bool LenientJsonReader::array(JsonNode& out, int depth) {
    out.kind = JsonNode::Kind::Array;
    ++pos_;
    if (!skipSpace())
        return false;
    if (!atEnd() && src_[pos_] == u']') {
        ++pos_;
        return true;
    }
    for (;;) {
        JsonNode element;
        if (!skipSpace() || !value(element, depth + 1) || !skipSpace())
            return false;
        out.elements.append(std::move(element));
        if (atEnd())
            return fail(QStringLiteral("json.error.end"));
        // The character is consumed before it is judged, so an error offset lies one past the
        // offending character.
        const QChar c = src_[pos_++];
        if (c == u']')
            return true;
        if (c != u',' && c != u';')
            return fail(QStringLiteral("json.error.array"));
        if (!skipSpace())
            return false;
        if (!atEnd() && src_[pos_] == u']') { // a trailing separator
            ++pos_;
            return true;
        }
    }
}

// A closing brace is accepted at the top of each turn, which covers both {} and a trailing
// separator as in {a:1,}.
bool LenientJsonReader::object(JsonNode& out, int depth) {
    out.kind = JsonNode::Kind::Object;
    ++pos_;
    for (;;) {
        if (!skipSpace())
            return false;
        if (atEnd())
            return fail(QStringLiteral("json.error.end"));
        if (src_[pos_] == u'}') {
            ++pos_;
            return true;
        }
        QString name;
        if (src_[pos_] == u'"' || src_[pos_] == u'\'') {
            if (!quoted(name))
                return false;
        } else {
            name = unquotedLiteral();
            if (name.isEmpty())
                return fail(QStringLiteral("json.error.name"));
        }
        if (!skipSpace())
            return false;
        if (atEnd())
            return fail(QStringLiteral("json.error.end"));
        if (src_[pos_] == u':') {
            ++pos_;
        } else if (src_[pos_] == u'=') {
            // The > counts as part of the separator only when it follows the = directly.
            ++pos_;
            if (!atEnd() && src_[pos_] == u'>')
                ++pos_;
        } else {
            return fail(QStringLiteral("json.error.colon"));
        }
        JsonNode member;
        if (!skipSpace() || !value(member, depth + 1) || !skipSpace())
            return false;
        out.members.append({name, std::move(member)});
        if (atEnd())
            return fail(QStringLiteral("json.error.end"));
        const QChar c = src_[pos_++];
        if (c == u'}')
            return true;
        if (c != u',' && c != u';')
            return fail(QStringLiteral("json.error.object"));
    }
}

// The closing quote must be the same character as the opening one, so the other kind may appear
// inside unescaped. Raw line breaks are taken as they are.
bool LenientJsonReader::quoted(QString& out) {
    const QChar quote = src_[pos_++];
    while (!atEnd()) {
        const QChar c = src_[pos_++];
        if (c == quote)
            return true;
        if (c == u'\\') {
            if (!escape(out))
                return false;
        } else {
            out.append(c);
        }
    }
    return fail(QStringLiteral("json.error.string"));
}

bool LenientJsonReader::escape(QString& out) {
    if (atEnd())
        return fail(QStringLiteral("json.error.string"));
    const QChar c = src_[pos_++];
    switch (c.unicode()) {
    case 'b':
        out.append(u'\b');
        return true;
    case 'f':
        out.append(u'\f');
        return true;
    case 'n':
        out.append(u'\n');
        return true;
    case 'r':
        out.append(u'\r');
        return true;
    case 't':
        out.append(u'\t');
        return true;
    case '\n':
        return true; // a line continuation
    case 'u': {
        if (pos_ + 4 > src_.size())
            return fail(QStringLiteral("json.error.escape"));
        bool ok = false;
        const ushort code = src_.mid(pos_, 4).toUShort(&ok, 16);
        if (!ok)
            return fail(QStringLiteral("json.error.escape"));
        pos_ += 4;
        out.append(QChar(code));
        return true;
    }
    default:
        out.append(c); // \" \' \\ \/ and any other character stand for themselves
        return true;
    }
}

// Leaves the cursor on the delimiter for the caller to judge. The result is empty when the cursor
// already stands on one.
QString LenientJsonReader::unquotedLiteral() {
    const qsizetype start = pos_;
    while (!atEnd() && !isLiteralEnd(src_[pos_]))
        ++pos_;
    return src_.mid(start, pos_ - start);
}
