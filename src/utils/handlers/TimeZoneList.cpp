/*
 * Builds the list of time zones from the platform's zone ids, labelling each with its current
 * standard offset. getTimeZoneList calls entryText per id, which formats the offset with
 * calculateOffset; the id travels beside the text for indexOf to find.
 */
#include "utils/handlers/TimeZoneList.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

QString TimeZoneList::calculateOffset(qint64 offsetMillis) {
    if (offsetMillis == 0)
        return QStringLiteral("+00:00");
    // The sign comes from the offset itself: an offset under one hour west still reads "-00:30".
    const qint64 hours = offsetMillis / 3600000;
    // Both parts are negative for a western offset: -12600000 gives hours -3 and minutes |-210 +
    // 180| = 30, so "-03:30".
    const qint64 minutes = std::llabs(offsetMillis / 60000 - 60 * hours);
    return QString::asprintf("%c%02d:%02d", offsetMillis < 0 ? '-' : '+', static_cast<int>(std::llabs(hours)),
                             static_cast<int>(minutes));
}

QString TimeZoneList::entryText(const QString& utcLabel, const QString& zoneId) {
    const QTimeZone zone(zoneId.toUtf8());
    // Qt gives seconds, hence the factor 1000. An unknown id is shown with offset zero.
    const qint64 raw = zone.isValid() ? qint64(zone.standardTimeOffset(QDateTime::currentDateTimeUtc())) * 1000 : 0;
    return QStringLiteral("(%1%2) %3").arg(utcLabel, calculateOffset(raw), zoneId);
}

QList<TimeZoneList::Entry> TimeZoneList::getTimeZoneList(const QString& utcLabel) {
    QList<Entry> entries;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QString zoneId = QString::fromUtf8(id);
        entries.append({entryText(utcLabel, zoneId), zoneId});
    }
    // In character order '+' precedes '-', so zones east of UTC and those at zero come before the
    // western ones.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
    return entries;
}

QString TimeZoneList::defaultZoneId() {
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

int TimeZoneList::indexOf(const QList<Entry>& entries, const QString& zoneId) {
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].id == zoneId)
            return i;
    return -1;
}
