#pragma once

#include <QString>

#include <optional>

// The process-wide cache of the user id and password typed at a connect prompt, one value per broker
// profile name, held in memory only. The value's form ("user;" + Base64 of the password) belongs to the
// callers. Each operation is atomic on its own; any thread may call them.
class Credentials {
public:
    Credentials() = delete;

    // Replaces any earlier value of the name.
    static void saveCredentials(const QString& name, const QString& value);
    // Nothing when the name has no entry.
    static std::optional<QString> getCredentials(const QString& name);
    // A name without an entry is no error.
    static void deleteCredentials(const QString& name);
};
