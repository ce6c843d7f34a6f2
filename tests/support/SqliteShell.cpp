/*
 * Feeds the script to sqlite3 on standard input; -bail stops it at the first error, so later
 * statements do not run on a half-built file.
 */
#include "support/SqliteShell.h"

#include "support/ExternalPeer.h"

namespace tolvex::test {

QString SqliteShell::run(const QString& path, const QString& script, bool* ok) {
    const ExternalPeer::Result result = ExternalPeer::run(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path},
                                                          script.toUtf8(), QString(), 30000);
    // Output and error text share the return value, so only ok tells them apart.
    if (ok)
        *ok = result.ok;
    return result.ok ? QString::fromUtf8(result.out) : result.error;
}

} // namespace tolvex::test
