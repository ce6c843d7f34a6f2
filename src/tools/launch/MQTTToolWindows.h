#pragma once

// Registers every MQTT tool's window maker with MQTTToolLauncher. It stands in a folder of its own,
// above the tools, because it is the one place that includes them all: the tool windows reach the
// launcher's table (menus, dispatch) without including each other. Start-up calls install() once.
class MQTTToolWindows {
public:
    MQTTToolWindows() = delete;

    static void install();
};
