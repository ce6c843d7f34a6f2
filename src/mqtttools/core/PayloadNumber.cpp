/*
 * Turns a payload into one double or a short reason why there is none. The payload's kind selects
 * how the number's text is found: the whole payload, an XML element or a JSON member. All three
 * ways end in parseDecimal, so the same forms and limits hold whatever the source. Numbers too
 * large for a double are refused, while those too small become zero.
 */
#include "mqtttools/core/PayloadNumber.h"

#include "utils/handlers/LenientJsonReader.h"
#include "utils/handlers/SafeXmlReader.h"

#include <algorithm>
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

// For a well-formed decimal out of double's range: whether it lies below 1 in magnitude (so it
// underflowed) rather than above (overflow). The power of ten of its first non-zero digit decides.
bool belowOne(QByteArrayView text) {
    if (text.startsWith('-'))
        text = text.sliced(1);
    // At most one of the two letters is present here, and a missing one gives -1, so the larger
    // index is the exponent's place.
    const qsizetype e = std::max(text.indexOf('e'), text.indexOf('E'));
    const QByteArrayView mantissa = e >= 0 ? text.first(e) : text;
    const qsizetype point = mantissa.indexOf('.');
    const QByteArrayView whole = point >= 0 ? mantissa.first(point) : mantissa;
    qint64 power = 0;
    const qsizetype lead = std::find_if(whole.begin(), whole.end(), [](char c) { return c != '0'; }) - whole.begin();
    if (lead < whole.size()) {
        // The power of the leading digit: 4 for 12345, and in the branch below -3 for 0.001.
        power = whole.size() - lead - 1;
    } else {
        const QByteArrayView fraction = point >= 0 ? mantissa.sliced(point + 1) : QByteArrayView();
        power =
            -1 - (std::find_if(fraction.begin(), fraction.end(), [](char c) { return c != '0'; }) - fraction.begin());
    }
    qint64 exponent = 0;
    if (e >= 0) {
        QByteArrayView digits = text.sliced(e + 1);
        const bool negative = digits.startsWith('-');
        if (negative || digits.startsWith('+'))
            digits = digits.sliced(1);
        for (char c : digits)
            exponent = std::min<qint64>(exponent * 10 + (c - '0'), qint64(1) << 40);
        exponent = negative ? -exponent : exponent;
    }
    // 0.001e-330 gives -3 - 330 = -333, an underflow; 12345e400 gives 404, an overflow.
    return power + exponent < 0;
}
} // namespace

std::optional<double> PayloadNumber::parseDecimal(QByteArrayView text) {
    text = text.trimmed();
    // from_chars takes a leading minus but no plus, so one plus is dropped here. A second sign
    // after it is left in place, and +-5 is refused.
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
    // from_chars reports both overflow and underflow with this one code and leaves value
    // unchanged, so the text itself must tell which it was. Checking ptr first ensures belowOne
    // gets a complete number.
    if (ec == std::errc::result_out_of_range && ptr == end && belowOne(text))
        return text.startsWith('-') ? -0.0 : 0.0; // too small for a double: zero, as other readers give
    // Parsing may stop early, as at the second point of 1.2.3; the leftover text makes the whole
    // refused.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PayloadNumber::Result PayloadNumber::extract(Kind kind, const QByteArray& payload, const QString& fieldTag) {
    // A text saved by an editor may begin with a byte order mark; it is no part of the number or the JSON.
    static const QByteArray bom("\xEF\xBB\xBF");
    // XML goes to its reader with any byte order mark still in place.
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
    // The first match decides, even if a later element of that name holds a number. With no match,
    // item(0) is a null node and the element is null too.
    const QDomElement element = document.elementsByTagName(tag).item(0).toElement();
    if (element.isNull())
        return problem("not found");
    // text() also includes the text of nested elements, so a 1 followed by a child holding 2 reads
    // as 12.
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
        // Names must match exactly; blanks around the wanted name are not removed, though a name
        // of blanks alone was refused above.
        if (member != name)
            continue;
        if (node.kind != JsonNode::Kind::Number)
            return problem("not a number");
        // The number's text goes through parseDecimal like a raw payload, so one beyond double's
        // range is refused here as well.
        return number(node.text.toUtf8());
    }
    return problem("not found");
}
