/*
 * Keeps one string per name in a single hash table shared by the process, with every access made
 * under the table's mutex.
 */
#include "utils/crypt/Credentials.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct CredentialTable {
    CredentialTable() { pwd_HT.reserve(100); }
    QMutex lock;
    QHash<QString, QString> pwd_HT;
};

// Made on first use (thread-safe static) and kept to the end of the process.
CredentialTable& table() {
    static CredentialTable instance;
    return instance;
}

} // namespace

void Credentials::saveCredentials(const QString& name, const QString& value) {
    CredentialTable& t = table();
    const QMutexLocker locker(&t.lock);
    t.pwd_HT.insert(name, value);
}

std::optional<QString> Credentials::getCredentials(const QString& name) {
    CredentialTable& t = table();
    const QMutexLocker locker(&t.lock);
    const auto it = t.pwd_HT.constFind(name);
    // An entry holding an empty string still counts as found; only a missing name gives nullopt.
    if (it == t.pwd_HT.constEnd()) {
        return std::nullopt;
    }
    // The returned copy is made before the locker releases the mutex, so a later save or delete
    // cannot affect it.
    return it.value();
}

void Credentials::deleteCredentials(const QString& name) {
    CredentialTable& t = table();
    const QMutexLocker locker(&t.lock);
    t.pwd_HT.remove(name);
}
