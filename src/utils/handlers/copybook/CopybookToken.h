#pragma once

#include <QString>

// One word, literal or period of copybook source, with the line it starts on.
struct CopybookToken {
    enum class Kind { Word, Literal, Period };
    Kind kind = Kind::Word;
    QString text; // words upper-cased; literals without their quotes
    int line = 0;

    bool isWord(const char* word) const { return kind == Kind::Word && text == QLatin1String(word); }
};
