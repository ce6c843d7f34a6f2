#include "support/SqliteShell.h"

#include <QProcess>

namespace tolvex::test {

QString SqliteShell::run(const QString& path, const QString& script, bool* ok) {
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path});
    bool done = process.waitForStarted(10000);
    if (done) {
        process.write(script.toUtf8());
        process.closeWriteChannel();
        done = process.waitForFinished(30000);
    }
    const bool success = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = success;
    if (!success)
        return QString::fromUtf8(process.readAllStandardError()) + process.errorString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace tolvex::test
