#include "mqtttools/core/PayloadNumber.h"

#include "utils/handlers/LenientJsonReader.h"
#include "utils/handlers/SafeXmlReader.h"

#include <charconv>
#include <cmath>

namespace {
PayloadNumber::Result problem(const char* why) {
    return {std::nullopt, QString::fromLatin1(why)};
}

PayloadNumber::Result number(QByteArrayView text) {
    const auto value = PayloadNumber::parseDecimal(text);
    return value ? PayloadNumber::Result{value, QString()} : problem("not a number");
}

bool isDecimalCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}
} // namespace

std::optional<double> PayloadNumber::parseDecimal(QByteArrayView text) {
    text = text.trimmed();
    if (text.startsWith('+') && text.size() > 1 && text.at(1) != '-' && text.at(1) != '+')
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    // from_chars also reads "nan", "inf" and hex mantissas with the right format; only decimal forms pass here.
    for (char c : text)
        if (!isDecimalCharacter(c))
            return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PayloadNumber::Result PayloadNumber::extract(Kind kind, const QByteArray& payload, const QString& fieldTag) {
    // A text saved by an editor may begin with a byte order mark; it is no part of the number or the JSON.
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray text = kind != Kind::Xml && payload.startsWith(bom) ? payload.sliced(bom.size()) : payload;
    switch (kind) {
    case Kind::Xml:
        return xmlElement(payload, fieldTag);
    case Kind::Json:
        return jsonMember(text, fieldTag);
    case Kind::Raw:
    default:
        return raw(text);
    }
}

PayloadNumber::Result PayloadNumber::raw(const QByteArray& payload) {
    return number(payload);
}

PayloadNumber::Result PayloadNumber::xmlElement(const QByteArray& payload, const QString& tag) {
    if (tag.trimmed().isEmpty())
        return problem("blank field");
    QDomDocument document;
    try {
        document = SafeXmlReader::parse(payload);
    } catch (const XmlParseError&) {
        return problem("not XML");
    }
    const QDomElement element = document.elementsByTagName(tag).item(0).toElement();
    if (element.isNull())
        return problem("not found");
    return number(element.text().toUtf8());
}

PayloadNumber::Result PayloadNumber::jsonMember(const QByteArray& payload, const QString& name) {
    if (name.trimmed().isEmpty())
        return problem("blank field");
    LenientJsonReader reader(QString::fromUtf8(payload));
    const std::optional<JsonNode> root = reader.read();
    if (!root || root->kind != JsonNode::Kind::Object)
        return problem("not a JSON object");
    for (const auto& [member, node] : root->members) {
        if (member != name)
            continue;
        if (node.kind != JsonNode::Kind::Number)
            return problem("not a number");
        return number(node.text.toUtf8());
    }
    return problem("not found");
}
