#pragma once

#include "utils/handlers/JsonNode.h"

#include <QString>

#include <optional>

// Writes a JSON tree indented by two blanks per level, each member and element on its own line, names
// separated from values by ": ". Numbers are written as read; <, >, &, = and ' inside strings become
// Unicode escapes so the text can be pasted into markup unchanged.
class JsonIndentWriter {
public:
    JsonIndentWriter() = delete;

    static QString write(const JsonNode& node);
    // The text re-emitted; an empty (or blank) text stays empty. Nothing, with error set, when unreadable.
    static std::optional<QString> reformat(const QString& text, QString* error = nullptr);
    static QString quote(const QString& s);

private:
    static void write(const JsonNode& node, int level, QString& out);
};
