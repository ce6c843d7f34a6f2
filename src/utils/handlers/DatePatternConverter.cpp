#include "utils/handlers/DatePatternConverter.h"

namespace {

QString field(QChar letter, qsizetype count) {
    switch (letter.unicode()) {
    case 'y':
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
        return QString(qMin<qsizetype>(count, 4), QLatin1Char('M'));
    case 'd':
        return count == 1 ? QStringLiteral("d") : QStringLiteral("dd");
    case 'E':
        return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'H':
    case 'k':
        return count == 1 ? QStringLiteral("H") : QStringLiteral("HH");
    case 'h':
    case 'K':
        return count == 1 ? QStringLiteral("h") : QStringLiteral("hh");
    case 'm':
        return count == 1 ? QStringLiteral("m") : QStringLiteral("mm");
    case 's':
        return count == 1 ? QStringLiteral("s") : QStringLiteral("ss");
    case 'S':
        // The toolkit writes milliseconds only as three digits or without trailing zeros.
        return QStringLiteral("zzz");
    case 'a':
        return QStringLiteral("AP");
    case 'z':
    case 'Z':
    case 'X':
        return QStringLiteral("t");
    default:
        return QString();
    }
}

bool isField(QChar c) {
    return QStringLiteral("yMdEHhkKmsSazZX").contains(c);
}

// Literal text, quoted when the toolkit would otherwise read a letter in it as a field.
void appendLiteral(QString& out, const QString& text) {
    if (text.isEmpty())
        return;
    bool hasLetters = false;
    for (QChar c : text)
        hasLetters = hasLetters || c.isLetter();
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    // A quoted run of quotes alone would read back as two quotes; unquoted "''" is one.
    out += hasLetters ? QLatin1Char('\'') + escaped + QLatin1Char('\'') : escaped;
}

} // namespace

QString DatePatternConverter::toQtFormat(const QString& pattern) {
    QString out;
    QString literal;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                literal += QLatin1Char('\'');
                i += 2;
                continue;
            }
            // Quoted text up to the closing quote (or the end); "''" inside stands for one quote.
            ++i;
            while (i < pattern.size()) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += pattern.at(i++);
            }
            continue;
        }
        if (!isField(c)) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        appendLiteral(out, literal);
        literal.clear();
        out += field(c, run);
        i += run;
    }
    appendLiteral(out, literal);
    return out;
}
