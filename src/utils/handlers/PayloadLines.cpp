/*
 * Splits text into lines paired with their original breaks, and later joins edited lines using
 * those breaks again. rejoin() compares the edited lines with the list from split(), matching from
 * both ends, and falls back on commonEnd() for lines without a counterpart.
 */
#include "utils/handlers/PayloadLines.h"

#include <algorithm>

namespace {

bool isBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QString commonEnd(const QList<PayloadLines::Line>& lines) {
    qsizetype lf = 0;
    qsizetype crlf = 0;
    qsizetype cr = 0;
    for (const PayloadLines::Line& line : lines) {
        if (line.end == u"\n")
            ++lf;
        else if (line.end == u"\r\n")
            ++crlf;
        else if (line.end == u"\r")
            ++cr;
    }
    // Ties go to LF first, then to CR LF: two LF and two CR LF give LF. The other break characters
    // are not counted.
    if (crlf > lf && crlf >= cr)
        return QStringLiteral("\r\n");
    if (cr > lf && cr > crlf)
        return QStringLiteral("\r");
    return QStringLiteral("\n");
}

} // namespace

QList<PayloadLines::Line> PayloadLines::split(const QString& text) {
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!isBreak(text[i]))
            continue;
        const qsizetype endLength = text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n' ? 2 : 1;
        lines.append({text.mid(start, i - start), text.mid(i, endLength)});
        // Steps over the LF of a CR LF pair, which would otherwise produce an extra empty line.
        i += endLength - 1;
        start = i + 1;
    }
    // Added even when empty, so "a\n" gives "a" and "", and empty text gives one line.
    lines.append({text.mid(start), QString()});
    return lines;
}

bool PayloadLines::same(const QList<Line>& original, const QStringList& edited) {
    if (original.size() != edited.size())
        return false;
    for (qsizetype i = 0; i < edited.size(); ++i)
        if (original[i].text != edited[i])
            return false;
    return true;
}

QString PayloadLines::rejoin(const QList<Line>& original, const QStringList& edited) {
    const qsizetype n = original.size();
    const qsizetype m = edited.size();
    const qsizetype both = std::min(n, m);
    qsizetype prefix = 0;
    while (prefix < both && original[prefix].text == edited[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Limited to what the prefix left over, so no line is matched twice: with "a", "a" cut to "a",
    // the prefix is 1 and the suffix 0.
    while (suffix < both - prefix && original[n - 1 - suffix].text == edited[m - 1 - suffix])
        ++suffix;
    const QString fallback = commonEnd(original);
    // The original line that edited line i stands in for, or -1 for a new line.
    const auto counterpart = [&](qsizetype i) -> qsizetype {
        if (i < prefix)
            return i;
        if (i >= m - suffix)
            return i - (m - n);
        const qsizetype j = i; // the changed lines in between pair up from the top
        return j < n - suffix ? j : -1;
    };
    QString out;
    qsizetype size = 0;
    for (const QString& line : edited)
        size += line.size() + 2;
    out.reserve(size);
    for (qsizetype i = 0; i < m; ++i) {
        out += edited[i];
        if (i == m - 1)
            break;
        const qsizetype j = counterpart(i);
        // The original's last line has no end of its own.
        out += j >= 0 && j < n - 1 ? original[j].end : fallback;
    }
    return out;
}
