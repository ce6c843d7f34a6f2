#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace tolvex::test {

// Runs a system tool (xxd, xmllint, grep) with input on its standard input and answers its output; the
// reference the tests compare against. Empty output when the tool could not run.
inline QByteArray runTool(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

} // namespace tolvex::test
