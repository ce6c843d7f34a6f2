#pragma once

#include <QString>

// The process-wide table of named properties ("os.name", "user.name", "Brantwick.Master.Program" ...),
// shared by all threads. The platform's entries are filled in at first use; the program adds its own.
class SystemProperties {
public:
    // The value, or defaultValue (null unless given) when the property is not set.
    static QString getProperty(const QString& key, const QString& defaultValue = QString());
    static void setProperty(const QString& key, const QString& value);
    static void clearProperty(const QString& key);
};
