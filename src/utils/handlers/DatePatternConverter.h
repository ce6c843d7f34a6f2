#pragma once

#include <QString>

// Turns a date or time pattern of the program's preferences (letters y M d E H h k K m s S a z Z X, text in
// single quotes, "''" for a quote) into the toolkit's QDateTime format. Other letters, which the toolkit
// might read as fields of its own, come out quoted as the literal text they were typed as.
class DatePatternConverter {
public:
    static QString toQtFormat(const QString& pattern);
};
