#pragma once

#include "filetools/objects/FileCommands.h"
#include "filetools/objects/ToolsConstants.h"

// The visual difference's own command names (Exit, Help and About are those of FileCommands): each
// names a row of its command table, the action command of its menu item or button, and their object
// name. The first three without an entry are sent by the windows that open it and by its file choosers.
namespace VisualDiffCommands {

inline constexpr const char* GetFile1 = ToolsConstants::CompareGetFile1Cmd;
inline constexpr const char* GetFile2 = ToolsConstants::CompareGetFile2Cmd;
inline constexpr const char* PerformCompare = ToolsConstants::PerformCompareDataCmd;
inline constexpr const char* Close = "CloseCmd";
inline constexpr const char* MsgToFile = ToolsConstants::CompareMsgToFileCmd;
inline constexpr const char* FileToFile = ToolsConstants::CompareFileToFileCmd;
inline constexpr const char* CancelCompare = "CancelCompare";

} // namespace VisualDiffCommands
