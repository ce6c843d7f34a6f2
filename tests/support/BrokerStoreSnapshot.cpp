/*
 * Turns a SQLite database into comparable text: one SqliteProbe lists the tables, and each table
 * adds a bracketed heading followed by one line per row.
 */
#include "support/BrokerStoreSnapshot.h"

#include "support/SqliteProbe.h"

#include <QStringList>

namespace tolvex::test {

QString brokerStoreSnapshot(const QString& dbPath) {
    SqliteProbe probe(dbPath);
    QStringList out;
    for (const QString& table : probe.tables()) {
        out << QStringLiteral("[%1]").arg(table);
        // SQLite promises no row order without this clause, so equal data could otherwise give
        // different text.
        for (const QVariantMap& row : probe.rows(QStringLiteral("select * from %1 order by rowid").arg(table))) {
            QStringList cells;
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                cells << it.key() + QLatin1Char('=') +
                             (it.value().isNull() ? QStringLiteral("NULL") : it.value().toString());
            out << cells.join(QLatin1Char('|'));
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace tolvex::test
