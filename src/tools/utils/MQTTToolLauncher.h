#pragma once

#include "handlers/ToolLaunchTable.h"

// Opens an MQTT tool by its name: as a new process of this executable with the tool's code, or as a
// numbered window in this process. Windows hand it every command they do not know.
class MQTTToolLauncher {
public:
    MQTTToolLauncher() = delete;

    static bool launchIt(bool separate, const QString& toolName) { return launchIt(separate, toolName, false); }
    static bool launchIt(bool separate, const QString& toolName, bool standAlone);
    static bool startNative(const QString& executable, const QString& code);
    static bool startInProcess(const QString& toolName, bool standAlone);

    // The tool table in launch order is table().entries(); MQTTToolWindows::install() registers the
    // windows' makers here.
    static ToolLaunchTable& table();
};
