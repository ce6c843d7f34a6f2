#pragma once

// Identity of the "Ping Broker" tool: its full name keys the tool's own window settings.
class PB {
public:
    PB() = delete;
    static constexpr const char* CLASS_NAME = "tools.PB";
    static constexpr const char* WHO_AM_I_NAME = "Ping Broker";
    static constexpr const char* WHO_AM_I = "PB";
};
