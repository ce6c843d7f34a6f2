/*
 * Splits the mask list once, at construction, into parallel prefix and suffix lists, and then
 * tests names against them with plain string comparisons. A name passes as soon as one mask fits,
 * so the order of the masks does not change the result. Null, as opposed to empty, marks the half
 * a mask does not use; both lists grow together, so one index addresses one mask.
 */
#include "db/NameFilter.h"

NameFilter::NameFilter(const QString& masks) {
    if (masks == QStringLiteral("*")) {
        acceptAll = true;
        _count = 0;
        return;
    }
    const QStringList pieces = masks.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& raw : pieces) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        const qsizetype star = piece.indexOf(QLatin1Char('*'));
        if (star < 0) {
            prefix.append(piece);
            suffix.append(QString());
        } else if (star == 0) {
            prefix.append(QString());
            // A lone "*" leaves an empty (but set) suffix, which every name ends with.
            suffix.append(piece.mid(1).isNull() ? QStringLiteral("") : piece.mid(1));
        } else if (star == piece.size() - 1) {
            prefix.append(piece.left(star));
            suffix.append(QString());
        } else {
            // Only the first "*" is a wildcard; any later one is an ordinary character of the suffix.
            prefix.append(piece.left(star));
            suffix.append(piece.mid(star + 1));
        }
    }
    // Blank pieces were skipped, so "a*; ;*b" counts 2. A list without a usable mask counts 0, and
    // accept() then refuses every name.
    _count = int(prefix.size());
}

bool NameFilter::accept(const QString& name) const {
    if (acceptAll)
        return true;
    for (int i = 0; i < _count; ++i) {
        const QString& pre = prefix.at(i);
        const QString& suf = suffix.at(i);
        if (!pre.isNull() && !suf.isNull()) {
            if (name.startsWith(pre) && name.endsWith(suf))
                return true;
        } else if (!suf.isNull()) {
            if (name.endsWith(suf))
                return true;
        } else if (name.startsWith(pre)) {
            return true;
        }
    }
    return false;
}
