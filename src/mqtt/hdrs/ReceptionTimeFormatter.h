#pragma once

#include <QDateTime>
#include <QString>

// Writes a reception instant as the date text "yyyy-MM-dd" and the time text "HH:mm:ss.SSS" in a
// time zone given by its identifier (none or empty: the process's default zone). Messages arrive by
// the thousand per second, so zones and date texts are kept per thread and reused.
class ReceptionTimeFormatter {
public:
    static void format(const QDateTime& instant, const QString& timeZoneId, QString& date, QString& time);

private:
    static int offsetSeconds(qint64 msecsSinceEpoch, const QString& timeZoneId);
};
