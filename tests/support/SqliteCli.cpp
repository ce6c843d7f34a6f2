/*
 * Passes the SQL to SqliteShell and trims what it prints; a failed run logs the error text and
 * gives a null string.
 */
#include "support/SqliteCli.h"

#include "support/SqliteShell.h"

#include <QtGlobal>

namespace tolvex::test {

QString sqliteCli(const QString& file, const QString& sql) {
    bool ok = false;
    const QString out = SqliteShell::run(file, sql, &ok);
    if (!ok) {
        qWarning("sqlite3 failed: %s", qPrintable(out));
        return QString();
    }
    return out.trimmed();
}

} // namespace tolvex::test
