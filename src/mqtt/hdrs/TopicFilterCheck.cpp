/*
 * Tests the filter as a whole first, then level by level from the left, and returns at the first
 * broken rule, so a filter with several faults reports just one.
 */
#include "mqtt/hdrs/TopicFilterCheck.h"

#include <QStringList>

TopicFilterCheck::Problem TopicFilterCheck::check(const QString& filter) {
    if (filter.isEmpty())
        return Problem::Empty;
    if (filter.toUtf8().size() > MAX_BYTES)
        return Problem::TooLong;
    if (filter.contains(QChar(0)))
        return Problem::NulCharacter;
    const QStringList levels = filter.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QString& level = levels.at(i);
        // In "a/#/b" the "#" fills level 1, but the last level is 2, so the filter is refused.
        if (level.contains(QLatin1Char('#')) && (level.size() != 1 || i != levels.size() - 1))
            return Problem::MultiLevelWildcard;
        if (level.contains(QLatin1Char('+')) && level.size() != 1)
            return Problem::SingleLevelWildcard;
    }
    return Problem::None;
}
