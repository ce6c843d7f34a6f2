#include "filetools/launch/FileToolWindows.h"

#include "filetools/handlers/ToolLauncher.h"
#include "filetools/hc/HexConverterFrame.h"
#include "filetools/he/HexEditorFrame.h"
#include "filetools/objects/ToolsConstants.h"
#include "filetools/te/TextEditorFrame.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "filetools/xe/XMLEditorFrame.h"

void FileToolWindows::install() {
    ToolLaunchTable& tools = ToolLauncher::table();
    // Opened from a running program, the window asks for its first file at once; alone in its process
    // it waits for File > Compare File to a File.
    tools.setWindowFactory(ToolsConstants::CompareFileToFileCmd, [](int, bool standAlone) {
        auto* window = new VisualDiffFrame();
        if (!standAlone)
            window->actionPerformed(ActionEvent(window, ToolsConstants::CompareGetFile1Cmd));
        return window;
    });
    tools.setWindowFactory(ToolsConstants::TextEditorCmd, [](int, bool) { return new TextEditorFrame(); });
    tools.setWindowFactory(ToolsConstants::TailFileCmd, [](int, bool) { return new TailFileFrame(); });
    tools.setWindowFactory(ToolsConstants::HexConverterCmd, [](int, bool) { return new HexConverterFrame(); });
    tools.setWindowFactory(ToolsConstants::HexEditorCmd, [](int, bool) { return new HexEditorFrame(); });
    tools.setWindowFactory(ToolsConstants::XMLEditorCmd, [](int, bool) { return new XMLEditorFrame(); });
}
