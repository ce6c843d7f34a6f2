#pragma once

// Identity of the "Visual Message Data" tool: its full name keys the tool's own window settings.
class VMD {
public:
    VMD() = delete;
    static constexpr const char* CLASS_NAME = "tools.VMD";
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* RELEASE_DATE = "2020/01/22";
    static constexpr const char* WHO_AM_I_NAME = "Visual Message Data";
    static constexpr const char* WHO_AM_I = "VMD";
};
