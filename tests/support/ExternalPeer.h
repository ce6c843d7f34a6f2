#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tolvex::test {

// Runs a program that tests compare against (python3, cobc, a compiled peer) and hands back its output.
class ExternalPeer {
public:
    struct Result {
        bool ok = false;
        QByteArray out;
        QString error;
    };

    static Result run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                      const QString& workingDirectory = QString(), int timeoutMs = 60000);
    // python3 with a script of tests/peers (found through TOLVEX_SOURCE_DIR, which CTest sets) and its arguments.
    static Result python(const QString& scriptName, const QStringList& arguments = {}, const QByteArray& input = {});
    // The path of a file below tests/ of the source tree.
    static QString testsPath(const QString& relative);
};

} // namespace tolvex::test
