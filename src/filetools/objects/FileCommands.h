#pragma once

// The command names of the file tools' windows: each names a row of the window's command table, the
// action command of its menu item, toolbar button and popup item, and their object name.
namespace FileCommands {

inline constexpr const char* NewFile = "NewFile";
inline constexpr const char* OpenFile = "OpenFile";
inline constexpr const char* CloseFile = "CloseFile";
inline constexpr const char* CloseAllFiles = "CloseAllFiles";
inline constexpr const char* SaveFile = "SaveFile";
inline constexpr const char* SaveAsFile = "SaveAsFile";
inline constexpr const char* Print = "Print";
inline constexpr const char* Exit = "Exit";
inline constexpr const char* Undo = "Undo";
inline constexpr const char* Redo = "Redo";
inline constexpr const char* Cut = "Cut";
inline constexpr const char* Copy = "Copy";
inline constexpr const char* Paste = "Paste";
inline constexpr const char* Find = "Find";
inline constexpr const char* FindNext = "FindNext";
inline constexpr const char* Replace = "Replace";
inline constexpr const char* ShowXMLViewer = "ShowXMLViewer";
inline constexpr const char* Wrap = "Wrap";
inline constexpr const char* Font = "Font";
inline constexpr const char* SelectAll = "SelectAll";
inline constexpr const char* UnselectAll = "UnselectAll";
inline constexpr const char* ResetView = "ResetView";
inline constexpr const char* Help = "Help";
inline constexpr const char* About = "About";

} // namespace FileCommands
