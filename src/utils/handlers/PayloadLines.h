#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A payload's text as lines, each with the line end it had, so that an edit in a text area (which keeps
// only line breaks) hands back every untouched line with its own end. The breaks are the ones the
// toolkit's text document makes of inserted text: CR LF, CR, LF, U+2029 and the two frame marks
// U+FDD0 and U+FDD1. The last line has no end.
class PayloadLines {
public:
    struct Line {
        QString text;
        QString end;
    };

    static QList<Line> split(const QString& text);
    // The edited lines joined again. Lines that match the original at its start or its end keep their own
    // ends; the lines between take the ends of the original lines they stand in for, and new lines the
    // payload's most common line end (LF when it has none).
    static QString rejoin(const QList<Line>& original, const QStringList& edited);
    // Whether the edited lines are the original ones.
    static bool same(const QList<Line>& original, const QStringList& edited);
};
