#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One value of a JSON tree. Numbers and literals keep the text they were written with; object members
// keep their order (and duplicates) as read.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    // The number as written, "true"/"false", or the decoded string.
    QString text;
    QList<JsonNode> elements;
    QList<QPair<QString, JsonNode>> members;
};
