#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Writes a reception instant as the date text "yyyy-MM-dd" and the time text "HH:mm:ss.SSS" in a
// time zone given by its identifier (none or empty: the process's default zone). Messages arrive by
// the thousand per second, so zones and date texts are kept per thread and reused.
//
// A record keeps its instant as a wall-clock stamp: milliseconds since 1970-01-01 00:00 on the zone's
// clock, so the texts are written when asked for, with no zone at hand.
class ReceptionTimeFormatter {
public:
    static constexpr qint64 MS_PER_DAY = 86400000;

    static void format(const QDateTime& instant, const QString& timeZoneId, QString& date, QString& time);

    static qint64 wallClock(const QDateTime& instant, const QString& timeZoneId);
    static QString dateText(qint64 wall);
    static QString timeText(qint64 wall);
    // The day or the millisecond of that day a text in the very form above stands for; none for any other
    // text, which a record then keeps as it is.
    static std::optional<qint64> parseDate(const QString& date);
    static std::optional<qint64> parseTime(const QString& time);

    static qint64 dayOf(qint64 wall) { return wall >= 0 ? wall / MS_PER_DAY : (wall + 1) / MS_PER_DAY - 1; }
    static qint64 msOfDay(qint64 wall) { return wall - dayOf(wall) * MS_PER_DAY; }

private:
    static int offsetSeconds(qint64 msecsSinceEpoch, const QString& timeZoneId);
};
