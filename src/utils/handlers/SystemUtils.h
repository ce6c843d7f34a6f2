#pragma once

#include <QString>

// The operating-system user, the local host's names and address, and an IPv4 address check.
class SystemUtils {
public:
    // "USERNAME", else "USER", else the system property "user.name", in lower case; null when none is known.
    static QString getSystemUserName();
    // The three host operations give the empty text when the local host cannot be resolved.
    static QString getHostName();
    static QString getCanonicalHostName();
    static QString getHostAddress();
    // Four dotted decimal numbers of 0 to 255 (leading zeros allowed).
    static bool isValidIPAddress(const QString& text);
    // Publishes the two host names as the system properties "Brantwick.Program.Hostname" and
    // "Brantwick.Program.Canonical.Hostname".
    static void loadHNAndCHNasProperties();
};
