#pragma once

#include <QString>

namespace tolvex::test {

// The sqlite3 command-line program, as a peer that makes fixture files and reads back what a component
// wrote without going through the Qt driver.
class SqliteShell {
public:
    // Runs the script on the file and gives its standard output; a failing run fails the calling test
    // through QVERIFY in the caller (ok is false, the error text in the output).
    static QString run(const QString& path, const QString& script, bool* ok = nullptr);
};

} // namespace tolvex::test
