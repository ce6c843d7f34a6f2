/*
 * Gives the sender and the receiver of an action one spelling for its command string. A sender
 * puts a constant into an ActionEvent, and the listener compares the event's command with the same
 * constant. Since the program's actions share one id, the text is what tells them apart, so two
 * constants must not have equal values. The class holds no state and is used through its static
 * members alone.
 */
#pragma once

// Action commands of the menu items and buttons that several windows and dialogs share (each value equals
// its name, the string the design fixes), and the commands with which the dialogs report their completion
// to their caller. Written through these names, a misspelt command fails the build, not silently at run time.
class CmdsConstants {
public:
    // No object can be made; the constants are reached through the class name.
    CmdsConstants() = delete;

    // These are plain character pointers: == between two of them compares addresses, not text.
    // Compare through a QString, such as the one getActionCommand returns.
    static constexpr const char* About = "About";
    static constexpr const char* AddGroup = "AddGroup";
    static constexpr const char* AddQMgr = "AddQMgr";
    static constexpr const char* AddRow = "AddRow";
    static constexpr const char* BrkrSelectionChanged = "BrkrSelectionChanged";
    static constexpr const char* Browse = "Browse";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* CloseCmd = "CloseCmd";
    static constexpr const char* CollapseAll = "CollapseAll";
    // Copy is also the beginning of CopyAttribute and CopyMsg, so a command must be matched as a
    // whole string, not by its prefix.
    static constexpr const char* Copy = "Copy";
    static constexpr const char* CopyAttribute = "CopyAttribute";
    static constexpr const char* DeleteRow = "DeleteRow";
    static constexpr const char* EditRow = "EditRow";
    static constexpr const char* EnableSaveQ = "EnableSaveQ";
    static constexpr const char* Exit = "Exit";
    static constexpr const char* ExpandAll = "ExpandAll";
    // Find and FindNext are separate commands, as are Replace and ReplaceAll below; a handler for
    // the shorter one does not receive the longer one through an exact comparison.
    static constexpr const char* Find = "Find";
    static constexpr const char* FindNext = "FindNext";
    static constexpr const char* FollowTable = "FollowTable";
    // XML is in capitals here but mixed case in EditXmlMsg; the difference counts, because an
    // exact comparison is case-sensitive.
    static constexpr const char* FormatXML = "FormatXML";
    static constexpr const char* Help = "Help";
    static constexpr const char* LoadFile = "LoadFile";
    static constexpr const char* MoveDown = "MoveDown";
    static constexpr const char* MoveUp = "MoveUp";
    static constexpr const char* NewLanguage = "NewLanguage";
    static constexpr const char* Ok = "Ok";
    static constexpr const char* Paste = "Paste";
    static constexpr const char* Preferences = "Preferences";
    static constexpr const char* Print = "Print";
    static constexpr const char* RebuildBrkrDock = "RebuildBrkrDock";
    static constexpr const char* Redo = "Redo";
    static constexpr const char* Replace = "Replace";
    static constexpr const char* ReplaceAll = "ReplaceAll";
    static constexpr const char* Report = "Report";
    static constexpr const char* ResetView = "ResetView";
    static constexpr const char* SaveFile = "SaveFile";
    // Distinct from EnableSaveQ, although that value ends with the same text; a suffix test would
    // confuse the two.
    static constexpr const char* SaveQ = "SaveQ";
    static constexpr const char* Select = "Select";
    static constexpr const char* SelectAll = "SelectAll";
    static constexpr const char* Undo = "Undo";
    static constexpr const char* UnselectAll = "UnselectAll";
    static constexpr const char* Wrap = "Wrap";

    // The completion commands from here to SHOWOPTIONDIALOG are written in capitals throughout,
    // which keeps them distinct from the mixed-case action commands: OPENTOPICDIALOG reports a
    // dialog, while OpenTopic is an action.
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

    // Shared by several windows, dialogs or panels of one kind.
    static constexpr const char* CloseTopic = "CloseTopic";
    static constexpr const char* CompareMsgToFile = "CompareMsgToFile";
    static constexpr const char* CopyMsg = "CopyMsg";
    // Cut and CutMsg are different commands, so a listener that handles both needs a branch for
    // each.
    static constexpr const char* Cut = "Cut";
    static constexpr const char* CutMsg = "CutMsg";
    // The capital letter is needed in the name as well: default in lower case is a C++ keyword and
    // could not name a constant.
    static constexpr const char* Default = "Default";
    static constexpr const char* DeleteMsg = "DeleteMsg";
    static constexpr const char* DuplicateMsg = "DuplicateMsg";
    static constexpr const char* EditHexMsg = "EditHexMsg";
    static constexpr const char* EditMsg = "EditMsg";
    static constexpr const char* EditXmlMsg = "EditXmlMsg";
    static constexpr const char* ForwardMsg = "ForwardMsg";
    static constexpr const char* InsertMsg = "InsertMsg";
    static constexpr const char* OpenTopic = "OpenTopic";
    static constexpr const char* PasteMsg = "PasteMsg";
    // The counterpart of UseFirstRow below; neither value carries a row number, so a listener
    // cannot learn one from the command text.
    static constexpr const char* RemoveFirstRow = "RemoveFirstRow";
    static constexpr const char* Test = "Test";
    static constexpr const char* UseFirstRow = "UseFirstRow";
    static constexpr const char* UserFormats = "UserFormats";
};
