#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace tolvex::test {

// The real tolvex executable, started offscreen in a home folder of its own: a main window closes itself
// after its first paint (and then writes home/painted), start-up boxes close themselves.
class ProgramRun {
public:
    struct Result {
        int exitCode = -1; // -2: it crashed; -1: it did not end in time
        QString log;
        QString home;
    };

    static QString executable();

    // pathPrefix goes in front of PATH; dataLimit > 0 is the program's soft RLIMIT_DATA in bytes.
    ProgramRun(const QStringList& args, const QString& home, const QString& program = executable(),
               const QString& pathPrefix = QString(), qint64 dataLimit = 0);
    // Waits for the end and reads the log.
    Result finish(int timeoutMs = 20000);

private:
    std::unique_ptr<QProcess> process_;
    QString home_;
};

} // namespace tolvex::test
