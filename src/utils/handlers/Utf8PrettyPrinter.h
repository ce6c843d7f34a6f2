#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The quick road of XmlPrettyPrinter: reads UTF-8 bytes itself and writes the same text as the full
// reader road, for the documents most payloads are: no type declaration (so no entity but the predefined
// ones and character references), no carriage return, names in ASCII. Anything else, and anything
// malformed, it leaves to the full reader (no result), which then prints it or names the error.
class Utf8PrettyPrinter {
public:
    // declaration: whether the text starts with the XML declaration that is written again.
    static std::optional<QByteArray> format(QByteArrayView data, bool declaration);
};
