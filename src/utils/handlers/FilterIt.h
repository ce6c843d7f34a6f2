#pragma once

#include <QString>

// Tests a name against a list of wildcard patterns separated by ";".
class FilterIt {
public:
    // True when the name matches at least one piece of the list; blanks around a piece do not count and
    // a malformed piece only fails to match.
    static bool filterStringAgainstPattern(const QString& text, const QString& patterns);
};
