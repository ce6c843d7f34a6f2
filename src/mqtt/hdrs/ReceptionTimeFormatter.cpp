/*
 * Turns an instant into wall-clock milliseconds, meaning UTC plus the zone's offset, and converts
 * between that number and fixed-form date and time texts. With the offset already added, splitting
 * into day and time of day is plain arithmetic without further zone lookups. Per-thread caches
 * keep the last zone offset and the last date text, so runs of messages close in time skip most of
 * the work and need no lock. The parsers accept the same form that the writers produce.
 */
#include "mqtt/hdrs/ReceptionTimeFormatter.h"

#include <QTimeZone>

namespace {

// Fills from the right, so 7 in three digits becomes 007. The value must not be negative, and
// digits beyond the width are lost.
void putDigits(QChar* out, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
}

// The caller must have checked the text's length, as the positions are not tested here. Signs,
// spaces and non-ASCII digits are refused.
std::optional<int> readDigits(const QString& text, int from, int digits) {
    int value = 0;
    for (int i = from; i < from + digits; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

struct ZoneCache {
    QString id;
    QTimeZone zone;
    qint64 minute = -1; // offsets change on whole minutes only
    int offset = 0;
};

struct DateCache {
    // Starts at a day no message can have, so the first call fills the text.
    qint64 day = std::numeric_limits<qint64>::min();
    QString text;
};

} // namespace

int ReceptionTimeFormatter::offsetSeconds(qint64 msecsSinceEpoch, const QString& timeZoneId) {
    if (timeZoneId.isEmpty())
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).offsetFromUtc();
    thread_local ZoneCache cache;
    const qint64 minute = msecsSinceEpoch / 60000;
    if (cache.id != timeZoneId) {
        cache.id = timeZoneId;
        cache.zone = QTimeZone(timeZoneId.toUtf8());
        // Without this reset, a lookup in the same minute would reuse the previous zone's offset.
        cache.minute = -1;
    }
    if (!cache.zone.isValid()) // an identifier the zone database does not know: the default zone
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).offsetFromUtc();
    if (cache.minute != minute) {
        cache.minute = minute;
        cache.offset = cache.zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC));
    }
    return cache.offset;
}

// The result is not an instant any more and should be used only for splitting into date and time.
// For example, 00:30 UTC on day 0 at an offset of 3600 seconds gives 1800000 + 3600000 = 5400000,
// which reads 01:30.
qint64 ReceptionTimeFormatter::wallClock(const QDateTime& instant, const QString& timeZoneId) {
    const qint64 utc = instant.toMSecsSinceEpoch();
    return utc + qint64(offsetSeconds(utc, timeZoneId)) * 1000;
}

QString ReceptionTimeFormatter::dateText(qint64 wall) {
    const qint64 day = dayOf(wall);
    thread_local DateCache dateCache;
    if (dateCache.day != day) {
        const QDate d = QDate(1970, 1, 1).addDays(day);
        dateCache.day = day;
        // Begins as ten dashes; the digits overwrite all but positions 4 and 7. Assigning a new
        // string leaves texts already handed out untouched.
        dateCache.text = QString(10, u'-');
        QChar* p = dateCache.text.data();
        putDigits(p, d.year(), 4);
        putDigits(p + 5, d.month(), 2);
        putDigits(p + 8, d.day(), 2);
    }
    return dateCache.text; // shared, not copied: one text per day for every record
}

// Starts as twelve colons, of which positions 2 and 5 remain. 3723004 ms gives 1 hour, 62 % 60 = 2
// minutes, 3723 % 60 = 3 seconds and 4 ms, so 01:02:03.004.
QString ReceptionTimeFormatter::timeText(qint64 wall) {
    QString time(12, u':');
    QChar* p = time.data();
    const int ms = int(msOfDay(wall));
    putDigits(p, ms / 3600000, 2);
    putDigits(p + 3, ms / 60000 % 60, 2);
    putDigits(p + 6, ms / 1000 % 60, 2);
    p[8] = u'.';
    putDigits(p + 9, ms % 1000, 3);
    return time;
}

void ReceptionTimeFormatter::format(const QDateTime& instant, const QString& timeZoneId, QString& date, QString& time) {
    // Both texts come from one value, so they cannot fall on different sides of midnight.
    const qint64 wall = wallClock(instant, timeZoneId);
    date = dateText(wall);
    time = timeText(wall);
}

std::optional<qint64> ReceptionTimeFormatter::parseDate(const QString& date) {
    if (date.size() != 10 || date.at(4) != u'-' || date.at(7) != u'-')
        return std::nullopt;
    const auto year = readDigits(date, 0, 4);
    const auto month = readDigits(date, 5, 2);
    const auto day = readDigits(date, 8, 2);
    // QDate has no year 0, so it is refused here; the validity test below catches days such as 30
    // February.
    if (!year || !month || !day || *year == 0)
        return std::nullopt;
    const QDate d(*year, *month, *day);
    if (!d.isValid())
        return std::nullopt;
    // Days since 1970-01-01: 1970-01-02 gives 1, and earlier dates give negative numbers.
    return QDate(1970, 1, 1).daysTo(d);
}

std::optional<qint64> ReceptionTimeFormatter::parseTime(const QString& time) {
    // The length test comes first, so the character positions read here and below exist.
    if (time.size() != 12 || time.at(2) != u':' || time.at(5) != u':' || time.at(8) != u'.')
        return std::nullopt;
    const auto h = readDigits(time, 0, 2);
    const auto m = readDigits(time, 3, 2);
    const auto s = readDigits(time, 6, 2);
    const auto ms = readDigits(time, 9, 3);
    if (!h || !m || !s || !ms || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    // Inverse of timeText: 01:02:03.004 gives ((60 + 2) * 60 + 3) * 1000 + 4 = 3723004.
    return ((qint64(*h) * 60 + *m) * 60 + *s) * 1000 + *ms;
}
