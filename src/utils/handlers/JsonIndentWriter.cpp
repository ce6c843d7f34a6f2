/*
 * Turns a tree of JSON nodes into text, indented by two blanks a level. The recursive write() goes
 * down through arrays and objects and appends to one shared string, while string values and member
 * names both go through quote(). reformat() puts the lenient reader in front, so what that reader
 * accepts comes out in one uniform layout.
 */
#include "utils/handlers/JsonIndentWriter.h"

#include "utils/handlers/LenientJsonReader.h"

namespace {
void indent(int level, QString& out) {
    out.append(QString(level * 2, u' '));
}
} // namespace

QString JsonIndentWriter::write(const JsonNode& node) {
    QString out;
    write(node, 0, out);
    return out;
}

std::optional<QString> JsonIndentWriter::reformat(const QString& text, QString* error) {
    // Blank input is a success with an empty string, which a caller can tell from nullopt, the
    // sign of a parse error.
    if (text.trimmed().isEmpty())
        return QString();
    LenientJsonReader reader(text);
    const auto node = reader.read();
    if (!node) {
        // The message is optional, and a success leaves *error untouched.
        if (error)
            *error = reader.errorMessage();
        return std::nullopt;
    }
    return write(*node);
}

QString JsonIndentWriter::quote(const QString& s) {
    QString out = QStringLiteral("\"");
    const auto escape = [&out](QChar c) {
        out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case '"':
            out.append(QStringLiteral("\\\""));
            break;
        case '\\':
            out.append(QStringLiteral("\\\\"));
            break;
        case '\b':
            out.append(QStringLiteral("\\b"));
            break;
        case '\f':
            out.append(QStringLiteral("\\f"));
            break;
        case '\n':
            out.append(QStringLiteral("\\n"));
            break;
        case '\r':
            out.append(QStringLiteral("\\r"));
            break;
        case '\t':
            out.append(QStringLiteral("\\t"));
            break;
        // These may stand unescaped in JSON but have a meaning in HTML; a JSON reader gives the
        // same characters back.
        case '<':
        case '>':
        case '&':
        case '=':
        case '\'':
            escape(c);
            break;
        default:
            // The pair test comes first, because isSurrogate() below is true for both halves of a
            // valid pair and would escape them. The ++i takes the low half along.
            if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                out.append(c).append(s[++i]);
            } else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 || c.isSurrogate()) {
                // A surrogate without its partner is no character: only its escape survives being stored.
                escape(c);
            } else {
                out.append(c);
            }
        }
    }
    out.append(u'"');
    return out;
}

void JsonIndentWriter::write(const JsonNode& node, int level, QString& out) {
    switch (node.kind) {
    case JsonNode::Kind::Null:
        out.append(QStringLiteral("null"));
        return;
    case JsonNode::Kind::Boolean:
    case JsonNode::Kind::Number:
        // The text goes out as the node holds it, so no digits are lost to a number conversion
        // here.
        out.append(node.text);
        return;
    case JsonNode::Kind::String:
        out.append(quote(node.text));
        return;
    case JsonNode::Kind::Array:
        if (node.elements.isEmpty()) {
            out.append(QStringLiteral("[]"));
            return;
        }
        out.append(u'[');
        for (qsizetype i = 0; i < node.elements.size(); ++i) {
            // The comma is written before each element but the first, so none trails. An array
            // holding 1 at level 0 gives "[", then 1 behind two blanks, then "]" at the margin.
            out.append(i ? QStringLiteral(",\n") : QStringLiteral("\n"));
            indent(level + 1, out);
            write(node.elements[i], level + 1, out);
        }
        out.append(u'\n');
        indent(level, out);
        out.append(u']');
        return;
    case JsonNode::Kind::Object:
        if (node.members.isEmpty()) {
            out.append(QStringLiteral("{}"));
            return;
        }
        out.append(u'{');
        for (qsizetype i = 0; i < node.members.size(); ++i) {
            out.append(i ? QStringLiteral(",\n") : QStringLiteral("\n"));
            indent(level + 1, out);
            // Members keep the node's order, and their names are escaped like string values.
            out.append(quote(node.members[i].first)).append(QStringLiteral(": "));
            write(node.members[i].second, level + 1, out);
        }
        out.append(u'\n');
        indent(level, out);
        out.append(u'}');
        return;
    }
}
