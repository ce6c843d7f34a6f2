#pragma once

#include <QString>

namespace tolvex::test {

// Every row of every table of the broker database, as one text: two equal snapshots mean that
// nothing in the file changed.
QString brokerStoreSnapshot(const QString& dbPath);

} // namespace tolvex::test
