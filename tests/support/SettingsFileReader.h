#pragma once

#include <QMap>
#include <QString>

namespace tolvex::test {

// The settings file as another program reads it: Python's configparser parses the INI file, and every
// "section/key" maps to its raw text. The store is written to disk first. An unreadable file fails the
// calling test through QTest.
QMap<QString, QString> readSettingsFile();

// Empties the settings file, so a test starts from a fresh one.
void clearSettingsFile();

// The keys whose text differs between two readings, with the ones only one side holds.
QStringList changedKeys(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

} // namespace tolvex::test
