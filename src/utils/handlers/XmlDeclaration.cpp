/*
 * Finds the XML declaration at the start of a text, reads its encoding and standalone values, and
 * rewrites the encoding name in place. Everything rests on declarationOf, which marks out the
 * declaration's inside so that the patterns never search the document's content. The function
 * agreeing picks the name that fits the bytes to be written and leaves the edit to naming.
 */
#include "utils/handlers/XmlDeclaration.h"

#include "utils/handlers/PayloadText.h"

#include <QRegularExpression>

namespace {

struct Span {
    qsizetype start = -1; // of the declaration's inside, the white space after "<?xml"
    qsizetype end = -1;   // of the inside, at "?>"
};

Span declarationOf(QStringView text) {
    qsizetype at = 0;
    if (text.startsWith(QChar(0xFEFF)))
        at = 1;
    // White space must follow, or a leading "<?xml-stylesheet" would pass for a declaration.
    // Without a byte order mark the inside starts at 5, with one at 6.
    if (!text.mid(at).startsWith(u"<?xml") || text.size() <= at + 5 || !text[at + 5].isSpace())
        return {};
    const qsizetype close = text.indexOf(u"?>", at + 5);
    if (close < 0)
        return {};
    return {at + 5, close};
}

const QRegularExpression& encodingPattern() {
    // The leading white space keeps the pattern from matching the end of a longer name, and \1
    // asks for the same quote at both ends. Group 2 is the value, which valueOf and naming rely
    // on.
    static const QRegularExpression pattern(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    return pattern;
}

const QRegularExpression& versionPattern() {
    // Has no group for the value, so it does not suit valueOf; naming only needs where the match
    // ends.
    static const QRegularExpression pattern(QStringLiteral("\\sversion\\s*=\\s*([\"'])[^\"']*\\1"));
    return pattern;
}

const QRegularExpression& standalonePattern() {
    static const QRegularExpression pattern(QStringLiteral("\\sstandalone\\s*=\\s*([\"'])([^\"']*)\\1"));
    return pattern;
}

// The value of the leading declaration's pseudo-attribute the pattern finds; empty without one.
QString valueOf(QStringView text, const QRegularExpression& pattern) {
    const Span span = declarationOf(text);
    if (span.start < 0)
        return {};
    const QRegularExpressionMatch match = pattern.match(text.sliced(span.start, span.end - span.start));
    return match.hasMatch() ? match.captured(2) : QString();
}

} // namespace

bool XmlDeclaration::isUnicode(const QString& name) {
    return name.startsWith(QLatin1String("UTF"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("UCS"), Qt::CaseInsensitive);
}

QString XmlDeclaration::standaloneOf(QStringView text) {
    return valueOf(text, standalonePattern());
}

QString XmlDeclaration::encodingOf(QStringView text) {
    return valueOf(text, encodingPattern());
}

QString XmlDeclaration::agreeing(const QString& text, bool sourceUtf8, const QString& declared) {
    const Span span = declarationOf(text);
    if (span.start < 0)
        return text;
    QString name = QStringLiteral("UTF-8");
    if (!PayloadText::encodesAsUtf8(text, sourceUtf8)) {
        // The caller's name goes first because a document written anew may already name UTF-8 in
        // its own declaration, whatever its source named.
        name = declared.isEmpty() ? encodingOf(text) : declared;
        if (name.isEmpty() || isUnicode(name))
            name = QStringLiteral("ISO-8859-1");
    }
    return naming(text, name);
}

QString XmlDeclaration::naming(const QString& text, const QString& name) {
    const Span span = declarationOf(text);
    if (span.start < 0)
        return text;
    // The inside starts with white space, which the patterns ask for before a name.
    const qsizetype from = span.start;
    QString inside = text.mid(from, span.end - from);
    if (const QRegularExpressionMatch m = encodingPattern().match(inside); m.hasMatch()) {
        // A name differing only in case counts as the same, so "utf-8" is left as it was written.
        if (m.captured(2).compare(name, Qt::CaseInsensitive) == 0)
            return text;
        inside.replace(m.capturedStart(2), m.capturedLength(2), name);
    } else {
        const QRegularExpressionMatch v = versionPattern().match(inside);
        // XML wants the encoding after the version and before standalone. For an inside of
        // version="1.0" standalone="yes" with its leading blank, the version match ends at 14 and
        // the encoding goes in there.
        inside.insert(v.hasMatch() ? v.capturedEnd(0) : 0, QStringLiteral(" encoding=\"%1\"").arg(name));
    }
    return text.left(from) + inside + text.mid(span.end);
}
