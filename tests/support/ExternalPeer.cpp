/*
 * Runs another program to its end in one blocking call and packs its output and outcome into a
 * Result. python() builds on run() with a script below tests/peers; ok stays false unless the
 * program ends normally with exit code 0.
 */
#include "support/ExternalPeer.h"

#include <QProcess>

namespace tolvex::test {

ExternalPeer::Result ExternalPeer::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                                       const QString& workingDirectory, int timeoutMs) {
    Result result;
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        result.error = program + ": " + process.errorString();
        return result;
    }
    // A program that reads its input to the end finishes only once the channel is closed;
    // closeWriteChannel() still lets the bytes written before it go out.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.error = program + ": did not finish";
        return result;
    }
    result.out = process.readAllStandardOutput();
    // On a completed run error holds the program's standard error, so it can have text even when
    // ok is true.
    result.error = QString::fromUtf8(process.readAllStandardError());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

QString ExternalPeer::testsPath(const QString& relative) {
    const QString root = qEnvironmentVariable("TOLVEX_SOURCE_DIR");
    return root + QStringLiteral("/tests/") + relative;
}

ExternalPeer::Result ExternalPeer::python(const QString& scriptName, const QStringList& arguments,
                                          const QByteArray& input) {
    return run(QStringLiteral("python3"), QStringList{testsPath(QStringLiteral("peers/") + scriptName)} + arguments,
               input);
}

} // namespace tolvex::test
