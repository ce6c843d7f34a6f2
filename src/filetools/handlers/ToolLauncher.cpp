/*
 * Holds the one table of file tools and forwards each launch request to it. Whether a tool starts
 * as a process or a window is decided inside the table, so the functions here add no rules of
 * their own.
 */
#include "filetools/handlers/ToolLauncher.h"

#include "filetools/objects/ToolsConstants.h"
#include "utils/lang/LanguageBundle.h"

namespace {

// The order of the rows is the order of the Tools menu. Each row ties a command name to its tool
// code, text key and icon.
ToolLaunchTable makeTable() {
    return ToolLaunchTable(
        {
            {ToolsConstants::CompareFileToFileCmd, ToolsConstants::VisualDifferenceAbbrv, "menu.filetofile",
             "images/16/comparefile.gif"},
            {ToolsConstants::HexConverterCmd, ToolsConstants::HexConverterAbbrv, "menu.hexconverter",
             "images/16/hexconvert.gif"},
            {ToolsConstants::HexEditorCmd, ToolsConstants::HexEditorAbbrv, "menu.hexeditor", "images/16/hexedit.gif"},
            {ToolsConstants::TailFileCmd, ToolsConstants::TailFileAbbrv, "menu.tailfile", "images/16/eye.gif"},
            {ToolsConstants::TextEditorCmd, ToolsConstants::TextEditorAbbrv, "menu.texteditor",
             "images/16/textedit.gif"},
            {ToolsConstants::XMLEditorCmd, ToolsConstants::XMLEditorAbbrv, "menu.xmleditor", "images/16/x.gif"},
        },
        QStringLiteral("IOException: "), LanguageBundle::FILETOOLS);
}

} // namespace

// Built on the first call and then shared by the whole process, so makers registered through this
// reference are seen by later launches and menus.
ToolLaunchTable& ToolLauncher::table() {
    static ToolLaunchTable tools = makeTable();
    return tools;
}

bool ToolLauncher::launchIt(bool separate, const QString& toolName, bool standAlone) {
    return table().launchIt(separate, toolName, standAlone);
}

bool ToolLauncher::startNative(const QString& executable, const QString& code) {
    return table().startNative(executable, code);
}

bool ToolLauncher::startInProcess(const QString& toolName, bool standAlone) {
    return table().startInProcess(toolName, standAlone);
}
