#pragma once

// Identity of the "Subscribe Server" tool: its full name keys the tool's own window settings.
class SS {
public:
    SS() = delete;
    static constexpr const char* CLASS_NAME = "tools.SS";
    static constexpr const char* WHO_AM_I_NAME = "Subscribe Server";
    static constexpr const char* WHO_AM_I = "SS";
};
