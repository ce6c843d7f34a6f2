#pragma once

// Identity of the "Broker Status Monitor" tool: its full name keys the tool's own window settings.
class BSM {
public:
    BSM() = delete;
    static constexpr const char* CLASS_NAME = "tools.BSM";
    static constexpr const char* WHO_AM_I_NAME = "Broker Status Monitor";
    static constexpr const char* WHO_AM_I = "BSM";
};
