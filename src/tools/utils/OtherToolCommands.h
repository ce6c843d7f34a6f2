#pragma once

#include "utils/lang/LanguageBundle.h"

// Where a tool window's command goes that the window does not handle itself: another MQTT tool, a file
// tool (each with the user's separate-process choice), or "Help" (the user guide). Throws what the
// launchers or the user guide throw, for the window's error box.
class OtherToolCommands {
public:
    OtherToolCommands() = delete;

    // False when nobody took the command (the window then logs it).
    static bool dispatch(const QString& command, const LanguageBundle::Ptr& labels);
};
