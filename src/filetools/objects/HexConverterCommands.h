#pragma once

#include "filetools/objects/FileCommands.h"

// The hex converter's own command names (Exit, ResetView, Help and About are those of FileCommands):
// each names a row of its command table, the action command of its menu item or button, and their
// object name.
namespace HexConverterCommands {

inline constexpr const char* Convert = "Convert";
inline constexpr const char* CopyFromOutputValue = "CopyFromOutputValue";
inline constexpr const char* PasteToInputValue = "PasteToInputValue";

} // namespace HexConverterCommands
