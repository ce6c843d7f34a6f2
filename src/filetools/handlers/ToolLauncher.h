#pragma once

#include "handlers/ToolLaunchTable.h"

// Opens a file tool by its name: as a new process of this executable with the tool's code, or as a
// window in this process.
class ToolLauncher {
public:
    ToolLauncher() = delete;

    static bool launchIt(bool separate, const QString& toolName) { return launchIt(separate, toolName, false); }
    static bool launchIt(bool separate, const QString& toolName, bool standAlone);
    static bool startNative(const QString& executable, const QString& code);
    static bool startInProcess(const QString& toolName, bool standAlone);

    // The tool table in menu order; FileToolWindows::install() registers the windows' makers here.
    static ToolLaunchTable& table();
};
