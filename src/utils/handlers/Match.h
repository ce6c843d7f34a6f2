#pragma once

#include <QString>

// Case-sensitive wildcard matching of a whole text: "*" any run, "?" one character, "#" one digit,
// "@" one letter, "[...]" sets and ranges ("!" or "^" first inverts), "\" takes the next character
// literally. The result codes say why a text does not match; malformed patterns never throw.
class Match {
public:
    static constexpr int MATCH_PATTERN = 6;
    static constexpr int MATCH_LITERAL = 5;
    static constexpr int MATCH_RANGE = 4;
    static constexpr int MATCH_ABORT = 3;
    static constexpr int MATCH_END = 2;
    static constexpr int MATCH_VALID = 1;
    static constexpr int PATTERN_VALID = 0;
    static constexpr int PATTERN_ESC = -1;
    static constexpr int PATTERN_RANGE = -2;
    static constexpr int PATTERN_CLOSE = -3;
    static constexpr int PATTERN_EMPTY = -4;

    virtual ~Match() = default;

    virtual int getErrorType() const { return _errorType; }
    // Keeps the MATCH_ code of the attempt.
    virtual bool isMatch(const QString& pattern, const QString& text);
    // Keeps PATTERN_VALID or the first PATTERN_ error found.
    virtual bool isValidPattern(const QString& pattern);
    // A MATCH_ code.
    virtual int matche(const QString& pattern, const QString& text);
    virtual void setErrorType(int code) { _errorType = code; }

    // True when the text holds a character that makes it a pattern rather than a plain name.
    static bool isPattern(const QString& text);

private:
    static int matchFrom(QStringView pattern, QStringView text);
    static int matcheAfterStar(QStringView pattern, QStringView text);
    // The bracket expression starting at p ("["); on a hit p is moved past the "]".
    static int matchBracket(QStringView pattern, qsizetype& p, QChar c);

    int _errorType = 0;
};
