#pragma once

#include <QString>

class HexTable;

namespace tolvex::test {

// Overtypes the byte at offset with two hex digits, as a user does in the table: opens the cell's
// editor, types, and confirms with Return.
void overtypeHexByte(HexTable* table, int offset, const QString& digits);

} // namespace tolvex::test
