#pragma once

// Puts the real message box and password prompt behind StandardBoxes, so that code without widgets
// (the MQTT and bulk workers) reaches the user. Start-up calls install() once, on the GUI thread.
class GuiStandardBoxes {
public:
    static void install();
    static void uninstall();
};
