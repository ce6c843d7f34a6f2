#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Takes the one number a payload carries for the data chart: the whole payload, the text of an XML element
// or a JSON member. Only finite decimal numbers count (sign, digits, point, exponent; white space around
// them allowed): NaN, infinities, hex and decimal commas are refused. Stateless; called per message on the
// delivery thread, so it never logs the payload.
class PayloadNumber {
public:
    enum class Kind { Raw, Xml, Json };

    // The result of one payload: a value, or why there is none.
    struct Result {
        std::optional<double> value;
        // "blank field", "not found", "not a number", "not XML", "not a JSON object"; empty with a value.
        QString problem;
    };

    static Result extract(Kind kind, const QByteArray& payload, const QString& fieldTag);
    static Result raw(const QByteArray& payload);
    // The first element named tag (exactly) anywhere in the document, read with the safe XML reader.
    static Result xmlElement(const QByteArray& payload, const QString& tag);
    // The member named name of the top-level object, read leniently; a quoted member is no number.
    static Result jsonMember(const QByteArray& payload, const QString& name);

    static std::optional<double> parseDecimal(QByteArrayView text);
};
