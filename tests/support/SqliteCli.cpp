#include "support/SqliteCli.h"

#include <QProcess>
#include <QTest>

namespace tolvex::test {

QString sqliteCli(const QString& file, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file, sql});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        qWarning("sqlite3 failed: %s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace tolvex::test
