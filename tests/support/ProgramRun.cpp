/*
 * Starts the program in the constructor with an environment that points its home, configuration
 * and display at test values, then collects exit code and log in finish(). Everything is set
 * before start(), since a running process no longer picks up such changes.
 */
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/resource.h>

namespace tolvex::test {

QString ProgramRun::executable() {
    return QCoreApplication::applicationDirPath() + "/../src/tolvex";
}

ProgramRun::ProgramRun(const QStringList& args, const QString& home, const QString& program, const QString& pathPrefix,
                       qint64 dataLimit)
    : process_(std::make_unique<QProcess>()), home_(home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TOLVEX_STARTUP_BOX_MS", "50");
    env.insert("TOLVEX_FIRST_PAINT_FILE", home + "/painted");
    // The prefix is searched first: "/fake" before "/usr/bin" becomes "/fake:/usr/bin".
    if (!pathPrefix.isEmpty())
        env.insert("PATH", pathPrefix + ":" + env.value("PATH"));
    process_->setProcessEnvironment(env);
    process_->setWorkingDirectory(home);
    if (dataLimit > 0)
        process_->setChildProcessModifier([dataLimit] {
            rlimit limit{};
            // Runs in the child just before the program is loaded, so the test's own limit is
            // untouched. Reading the old values first keeps the hard limit.
            getrlimit(RLIMIT_DATA, &limit);
            limit.rlim_cur = rlim_t(dataLimit);
            setrlimit(RLIMIT_DATA, &limit);
        });
    process_->start(program, args);
}

ProgramRun::Result ProgramRun::finish(int timeoutMs) {
    Result run;
    run.home = home_;
    // Also false when the program could not be started; the result then keeps exit code -1 and an
    // empty log.
    if (!process_->waitForFinished(timeoutMs)) {
        process_->kill();
        process_->waitForFinished();
        return run;
    }
    run.exitCode = process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -2;
    QFile log(home_ + "/Brantwick/Tolvex.log");
    if (log.open(QIODevice::ReadOnly))
        run.log = QString::fromUtf8(log.readAll());
    return run;
}

} // namespace tolvex::test
