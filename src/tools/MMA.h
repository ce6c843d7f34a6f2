#pragma once

// Identity of the "Message Moving Average" tool: its full name keys the tool's own window settings.
class MMA {
public:
    MMA() = delete;
    static constexpr const char* CLASS_NAME = "tools.MMA";
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* RELEASE_DATE = "2020/01/10";
    static constexpr const char* WHO_AM_I_NAME = "Message Moving Average";
    static constexpr const char* WHO_AM_I = "MMA";
};
