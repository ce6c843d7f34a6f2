/*
 * Splits the list at ";" and tries each trimmed piece with a fresh Match until one is valid; an
 * empty list matches nothing.
 */
#include "utils/handlers/FilterIt.h"

#include "utils/handlers/Match.h"

#include <QList>

bool FilterIt::filterStringAgainstPattern(const QString& text, const QString& patterns) {
    const auto pieces = QStringView(patterns).split(u';', Qt::SkipEmptyParts);
    for (const QStringView piece : pieces) {
        Match match;
        if (match.matche(piece.trimmed().toString(), text) == Match::MATCH_VALID) {
            return true;
        }
    }
    return false;
}
