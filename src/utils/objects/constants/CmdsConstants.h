#pragma once

// Action commands of the windows' general menu items and buttons (each value equals its name), and
// the commands with which the dialogs report their completion to their caller.
class CmdsConstants {
public:
    CmdsConstants() = delete;

    static constexpr const char* About = "About";
    static constexpr const char* BrkrSelectionChanged = "BrkrSelectionChanged";
    static constexpr const char* Exit = "Exit";
    static constexpr const char* Find = "Find";
    static constexpr const char* FindNext = "FindNext";
    static constexpr const char* FollowTable = "FollowTable";
    static constexpr const char* Help = "Help";
    static constexpr const char* NewLanguage = "NewLanguage";
    static constexpr const char* Preferences = "Preferences";
    static constexpr const char* Print = "Print";
    static constexpr const char* RebuildBrkrDock = "RebuildBrkrDock";
    static constexpr const char* Report = "Report";
    static constexpr const char* ResetView = "ResetView";
    static constexpr const char* SelectAll = "SelectAll";
    static constexpr const char* UnselectAll = "UnselectAll";

    static constexpr const char* COMMPROFILESDIALOG = "COMMPROFILESDIALOG";
    static constexpr const char* EXPORTMESSAGEDIALOG = "EXPORTMESSAGEDIALOG";
    static constexpr const char* FORWARDMESSAGEDIALOG = "FORWARDMESSAGEDIALOG";
    static constexpr const char* OPENQUEUELISTDIALOG = "OPENQUEUELISTDIALOG";
    static constexpr const char* OPENTOPICDIALOG = "OPENTOPICDIALOG";
    static constexpr const char* PREFERENCESDIALOG = "PREFERENCESDIALOG";
    static constexpr const char* SHOWCONFIRMDIALOG = "SHOWCONFIRMDIALOG";
    static constexpr const char* SHOWFILECHOOSERDIALOG = "SHOWFILECHOOSERDIALOG";
    static constexpr const char* SHOWINPUTDIALOG = "SHOWINPUTDIALOG";
    static constexpr const char* SHOWMESSAGEDIALOG = "SHOWMESSAGEDIALOG";
    static constexpr const char* SHOWOPTIONDIALOG = "SHOWOPTIONDIALOG";
};
