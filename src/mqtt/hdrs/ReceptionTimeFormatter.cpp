#include "mqtt/hdrs/ReceptionTimeFormatter.h"

#include <QTimeZone>

namespace {

void putDigits(QChar* out, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
}

struct ZoneCache {
    QString id;
    QTimeZone zone;
    qint64 minute = -1; // offsets change on whole minutes only
    int offset = 0;
};

struct DateCache {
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

void ReceptionTimeFormatter::format(const QDateTime& instant, const QString& timeZoneId, QString& date, QString& time) {
    const qint64 utc = instant.toMSecsSinceEpoch();
    const qint64 wall = utc + qint64(offsetSeconds(utc, timeZoneId)) * 1000;
    qint64 day = wall / 86400000;
    qint64 msOfDay = wall % 86400000;
    if (msOfDay < 0) {
        msOfDay += 86400000;
        --day;
    }
    thread_local DateCache dateCache;
    if (dateCache.day != day) {
        const QDate d = QDate(1970, 1, 1).addDays(day);
        dateCache.day = day;
        dateCache.text = QString(10, u'-');
        QChar* p = dateCache.text.data();
        putDigits(p, d.year(), 4);
        putDigits(p + 5, d.month(), 2);
        putDigits(p + 8, d.day(), 2);
    }
    date = dateCache.text; // shared, not copied: one text per day for every record

    time = QString(12, u':');
    QChar* p = time.data();
    const int ms = int(msOfDay);
    putDigits(p, ms / 3600000, 2);
    putDigits(p + 3, ms / 60000 % 60, 2);
    putDigits(p + 6, ms / 1000 % 60, 2);
    p[8] = u'.';
    putDigits(p + 9, ms % 1000, 3);
}
