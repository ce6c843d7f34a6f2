#pragma once

#include "utils/handlers/JsonNode.h"

#include <QString>

#include <optional>

// Reads JSON with the usual relaxations: unquoted or single-quoted names and strings, comments
// (//, /* */, #), "=" or "=>" between name and value, ";" between members. The text must hold one value
// and nothing after it but white space and comments; an empty text reads as null.
class LenientJsonReader {
public:
    explicit LenientJsonReader(const QString& text);

    // The value, or nothing with errorMessage() and errorOffset() set.
    std::optional<JsonNode> read();
    QString errorMessage() const { return error_; }
    qsizetype errorOffset() const { return errorAt_; }

private:
    bool value(JsonNode& out, int depth);
    bool array(JsonNode& out, int depth);
    bool object(JsonNode& out, int depth);
    bool quoted(QString& out);
    bool escape(QString& out);
    QString unquotedLiteral();
    bool skipSpace();
    bool fail(const QString& message);
    bool atEnd() const { return pos_ >= src_.size(); }

    QString src_;
    qsizetype pos_ = 0;
    QString error_;
    qsizetype errorAt_ = -1;
};
