/*
 * Holds nothing but text constants, and the class cannot be instantiated. FileToolWindows::install
 * uses the TextEditor, TailFile, HexConverter, HexEditor, XMLEditor and CompareFileToFile commands
 * as keys for its window factories, while VisualDiffCommands takes its compare names from here.
 * Both sides must go on using the same constant, or a command will no longer find its window or
 * handler.
 */
#pragma once

// Commands and codes of the file tools.
class ToolsConstants {
public:
    ToolsConstants() = delete;

    static constexpr const char* CompareGetFile1Cmd = "CompareGetFile1";
    static constexpr const char* CompareGetFile2Cmd = "CompareGetFile2";
    static constexpr const char* CompareMsgToFileCmd = "CompareMsgToFile";
    static constexpr const char* CompareFileToFileCmd = "CompareFileToFile";
    static constexpr const char* PerformCompareDataCmd = "PerformCompareData";
    static constexpr const char* HexConverterCmd = "HexConverter";
    static constexpr const char* HexEditorCmd = "HexEditor";
    static constexpr const char* TextEditorCmd = "TextEditor";
    static constexpr const char* TailFileCmd = "TailFile";
    static constexpr const char* XMLEditorCmd = "XMLEditor";
    static constexpr const char* HexConverterAbbrv = "HC";
    static constexpr const char* HexEditorAbbrv = "HE";
    static constexpr const char* TextEditorAbbrv = "TE";
    static constexpr const char* TailFileAbbrv = "TF";
    static constexpr const char* VisualDifferenceAbbrv = "VD";
    static constexpr const char* XMLEditorAbbrv = "XE";
    static constexpr const char* FollowFileCmd = "FollowFile";
};
