#pragma once

#include <QList>
#include <QString>

// The time zones a profile may choose from, as shown texts with their exact zone ids. A zone is
// picked by its id: several entries can contain the same text ("UTC" is part of many ids).
class TimeZoneList {
public:
    struct Entry {
        QString text; // "(UTC+01:00) Europe/Paris"
        QString id;   // "Europe/Paris"
    };

    // Every zone the platform knows, sorted by the whole text in character-code order.
    static QList<Entry> getTimeZoneList(const QString& utcLabel = QStringLiteral("UTC"));
    // An offset in milliseconds as "+HH:MM" / "-HH:MM" (raw offset, daylight saving not counted).
    static QString calculateOffset(qint64 offsetMillis);
    static QString entryText(const QString& utcLabel, const QString& zoneId);
    static QString defaultZoneId();
    // The index of the entry with exactly this id, or -1.
    static int indexOf(const QList<Entry>& entries, const QString& zoneId);
};
