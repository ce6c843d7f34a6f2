#pragma once

#include <QString>

namespace tolvex::test {

// What the sqlite3 command line prints for one statement (or dot command) on a file, trimmed: a reading
// of a store that shares no code with the program.
QString sqliteCli(const QString& file, const QString& sql);

} // namespace tolvex::test
