#pragma once

// Identity of the "Visual Message Count" tool: its full name keys the tool's own window settings.
class VMC {
public:
    VMC() = delete;
    static constexpr const char* CLASS_NAME = "tools.VMC";
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* RELEASE_DATE = "2020/01/08";
    static constexpr const char* WHO_AM_I_NAME = "Visual Message Count";
    static constexpr const char* WHO_AM_I = "VMC";
};
