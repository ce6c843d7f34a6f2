/*
 * Matches a whole text, case-sensitively, against a wildcard pattern: ? takes any character, # a
 * digit, @ a letter, * any run, [...] one of a set, and a backslash makes the next character
 * literal. matchFrom() walks pattern and text together and leaves sets to matchBracket(). At a
 * star it hands the rest to matcheAfterStar(), which calls matchFrom() again at each possible
 * start. The codes returned tell a mismatch that a later start may cure from one that is final.
 * isMatch() and isValidPattern() both leave their outcome in _errorType, so the later call
 * overwrites the earlier one.
 */
#include "utils/handlers/Match.h"

bool Match::isMatch(const QString& pattern, const QString& text) {
    _errorType = matche(pattern, text);
    return _errorType == MATCH_VALID;
}

int Match::matche(const QString& pattern, const QString& text) {
    return matchFrom(pattern, text);
}

// A backslash counts too: a text with an escape must go through the matcher, as a plain comparison
// would see the backslash itself.
bool Match::isPattern(const QString& text) {
    for (const QChar c : text) {
        if (c == u'?' || c == u'#' || c == u'@' || c == u'*' || c == u'[' || c == u'\\') {
            return true;
        }
    }
    return false;
}

int Match::matchFrom(QStringView pattern, QStringView text) {
    const qsizetype plen = pattern.size();
    const qsizetype tlen = text.size();
    qsizetype p = 0;
    qsizetype t = 0;
    while (p < plen) {
        // The text is used up but the pattern is not. "ab*" still matches "ab", since a star may
        // stand for nothing; "ab?" aborts.
        if (t >= tlen) {
            return pattern.mid(p) == u"*" ? MATCH_VALID : MATCH_ABORT;
        }
        const QChar c = pattern[p];
        if (c == u'?') {
            ++p;
            ++t;
        } else if (c == u'#' || c == u'@') {
            if (c == u'#' ? !text[t].isDigit() : !text[t].isLetter()) {
                return MATCH_LITERAL;
            }
            ++p;
            ++t;
        } else if (c == u'*') {
            // The recursive call settles everything that remains, so its result is final for this
            // level.
            return matcheAfterStar(pattern.mid(p), text.mid(t));
        } else if (c == u'[') {
            // Moves p behind the closing bracket itself; only the text position is left to advance
            // here.
            const int result = matchBracket(pattern, p, text[t]);
            if (result != MATCH_VALID) {
                return result;
            }
            ++t;
        } else {
            QChar literal = c;
            if (c == u'\\') {
                if (p + 1 >= plen) {
                    return MATCH_PATTERN;
                }
                literal = pattern[++p];
            }
            if (literal != text[t]) {
                return MATCH_LITERAL;
            }
            ++p;
            ++t;
        }
    }
    // Left-over text is MATCH_END, not an abort: for "*b" on "bab" the try at the first b ends
    // this way, and the one at the last b succeeds.
    return t >= tlen ? MATCH_VALID : MATCH_END;
}

// Expects p on the opening bracket and, only when the result is MATCH_VALID, leaves it just behind
// the closing one.
int Match::matchBracket(QStringView pattern, qsizetype& p, QChar c) {
    const qsizetype plen = pattern.size();
    ++p;
    bool invert = false;
    if (p < plen && (pattern[p] == u'!' || pattern[p] == u'^')) {
        invert = true;
        ++p;
    }
    if (p < plen && pattern[p] == u']') {
        return MATCH_PATTERN;
    }
    bool member = false;
    while (!member) {
        if (p >= plen) {
            return MATCH_PATTERN;
        }
        if (pattern[p] == u']') {
            break;
        }
        if (pattern[p] == u'\\') {
            ++p;
        }
        // A bound needs room after it for at least the closing "]".
        if (p + 1 >= plen) {
            return MATCH_PATTERN;
        }
        // A single character is treated as a range from itself to itself.
        const QChar first = pattern[p++];
        QChar second = first;
        if (pattern[p] == u'-') {
            ++p;
            if (p >= plen || pattern[p] == u']') {
                return MATCH_PATTERN;
            }
            if (pattern[p] == u'\\') {
                ++p;
            }
            if (p + 1 >= plen) {
                return MATCH_PATTERN;
            }
            second = pattern[p++];
        }
        // The bounds may come in either order, so [z-a] equals [a-z].
        member = first < second ? (c >= first && c <= second) : (c >= second && c <= first);
    }
    // Fails for a hit in an inverted set and for no hit in a normal one: b against [!a-c] has both
    // flags true.
    if (member == invert) {
        return MATCH_RANGE;
    }
    // A hit ends the loop early, so the rest of the set is skipped here, an escape as two
    // characters so that an escaped bracket does not close it. Without a hit, p is already on the
    // closing bracket.
    if (member) {
        while (p < plen && pattern[p] != u']') {
            p += pattern[p] == u'\\' ? 2 : 1;
        }
        if (p >= plen) {
            return MATCH_PATTERN;
        }
    }
    ++p;
    return MATCH_VALID;
}

int Match::matcheAfterStar(QStringView pattern, QStringView text) {
    const qsizetype plen = pattern.size();
    const qsizetype tlen = text.size();
    qsizetype p = 0;
    qsizetype t = 0;
    // Merges a run of stars and question marks: each ? uses up one character, so "*?*?" needs at
    // least two.
    while (p < plen && (pattern[p] == u'*' || pattern[p] == u'?')) {
        if (pattern[p] == u'?') {
            if (t >= tlen) {
                return MATCH_ABORT;
            }
            ++t;
        }
        ++p;
    }
    if (p >= plen) {
        return MATCH_VALID;
    }
    QChar next = pattern[p];
    // Determined before the escape is resolved, so a star followed by an escaped bracket looks for
    // a literal one. A set, # or @ cannot be compared with one character and is tried everywhere.
    const bool anyStart = next == u'[' || next == u'#' || next == u'@';
    if (next == u'\\') {
        if (p + 1 >= plen) {
            return MATCH_PATTERN;
        }
        next = pattern[p + 1];
    }
    for (; t < tlen; ++t) {
        if (anyStart || next == text[t]) {
            const int result = matchFrom(pattern.mid(p), text.mid(t));
            // An abort means the text ran out, and later starts have even less of it; a malformed
            // pattern stays malformed. Other mismatches move on to the next start.
            if (result == MATCH_VALID || result == MATCH_ABORT || result == MATCH_PATTERN) {
                return result;
            }
        }
    }
    return MATCH_ABORT;
}

// Checks the form alone, without a text, and stops at the first fault with its code in _errorType.
bool Match::isValidPattern(const QString& pattern) {
    _errorType = PATTERN_VALID;
    const qsizetype n = pattern.size();
    qsizetype p = 0;
    while (p < n) {
        if (pattern[p] == u'\\') {
            if (p + 1 >= n) {
                _errorType = PATTERN_ESC;
                return false;
            }
            p += 2;
            continue;
        }
        if (pattern[p] != u'[') {
            ++p;
            continue;
        }
        ++p;
        // As in matching, a leading "!" or "^" inverts the set and is no member of it.
        if (p < n && (pattern[p] == u'!' || pattern[p] == u'^'))
            ++p;
        if (p >= n) {
            _errorType = PATTERN_CLOSE;
            return false;
        }
        // Reached after the inversion sign as well, so "[]" and "[!]" are both empty sets.
        if (pattern[p] == u']') {
            _errorType = PATTERN_EMPTY;
            return false;
        }
        // Each turn takes one member or one range.
        while (true) {
            if (p >= n) {
                _errorType = PATTERN_CLOSE;
                return false;
            }
            if (pattern[p] == u']') {
                break;
            }
            if (pattern[p] == u'\\') {
                if (p + 1 >= n) {
                    _errorType = PATTERN_ESC;
                    return false;
                }
                ++p;
            }
            ++p;
            if (p >= n) {
                _errorType = PATTERN_CLOSE;
                return false;
            }
            // A hyphen after a member must be followed by an upper bound, so "[a-]" is refused; as
            // the first character, as in "[-a]", it is an ordinary member.
            if (pattern[p] == u'-') {
                ++p;
                if (p >= n || pattern[p] == u']') {
                    _errorType = PATTERN_RANGE;
                    return false;
                }
                if (pattern[p] == u'\\') {
                    if (p + 1 >= n) {
                        _errorType = PATTERN_ESC;
                        return false;
                    }
                    ++p;
                }
                // May step to the end of the pattern; the test at the top of the loop then reports
                // the missing bracket.
                ++p;
            }
        }
        ++p;
    }
    return true;
}
