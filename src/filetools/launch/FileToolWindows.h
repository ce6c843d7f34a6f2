#pragma once

// Registers every file tool's window maker with ToolLauncher. It stands in a folder of its own, above
// the tools, because it is the one place that includes them all: the tool windows and their shared
// frame reach the launcher's table (Tools menu, dispatch) without including each other. Start-up calls
// install() once.
class FileToolWindows {
public:
    FileToolWindows() = delete;

    static void install();
};
