#pragma once

// Identity of the "Find Retained Messages" tool: its full name keys the tool's own window settings.
class FRM {
public:
    FRM() = delete;
    static constexpr const char* CLASS_NAME = "tools.FRM";
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* RELEASE_DATE = "2020/01/08";
    static constexpr const char* WHO_AM_I_NAME = "Find Retained Messages";
    static constexpr const char* WHO_AM_I = "FRM";
};
