/*
 * Holds one map of text properties for the whole process behind a reader-writer lock. Whichever
 * static method runs first builds the map through table(), which seeds it from the platform; after
 * that, calls look up, replace or remove entries under the lock.
 */
#include "utils/handlers/SystemProperties.h"

#include <QDir>
#include <QHash>
#include <QLocale>

#include <mutex>
#include <shared_mutex>

#include <pwd.h>
#include <unistd.h>

namespace {

QString osName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS X");
#else
    return QStringLiteral("Linux");
#endif
}

QString accountName() {
    // The effective user id decides the name. getpwuid returns null for an id without an account,
    // and its record may be overwritten by a later call, so the name is copied at once.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

struct Table {
    std::shared_mutex lock;
    QHash<QString, QString> values;

    Table() {
        values.insert(QStringLiteral("os.name"), osName());
        values.insert(QStringLiteral("file.separator"), QStringLiteral("/"));
        values.insert(QStringLiteral("line.separator"), QStringLiteral("\n"));
        values.insert(QStringLiteral("user.home"), QDir::homePath());
        values.insert(QStringLiteral("user.dir"), QDir::currentPath());
        // Only the part before the underscore is kept: "de_DE" gives "de".
        values.insert(QStringLiteral("user.language"), QLocale().name().section(u'_', 0, 0));
        // Without an account name the key stays absent, so a caller's default still applies.
        if (const QString name = accountName(); !name.isEmpty())
            values.insert(QStringLiteral("user.name"), name);
    }
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

QString SystemProperties::getProperty(const QString& key, const QString& defaultValue) {
    Table& t = table();
    std::shared_lock guard(t.lock);
    const auto it = t.values.constFind(key);
    return it == t.values.cend() ? defaultValue : *it;
}

void SystemProperties::setProperty(const QString& key, const QString& value) {
    Table& t = table();
    std::unique_lock guard(t.lock);
    t.values.insert(key, value);
}

void SystemProperties::clearProperty(const QString& key) {
    Table& t = table();
    std::unique_lock guard(t.lock);
    t.values.remove(key);
}
