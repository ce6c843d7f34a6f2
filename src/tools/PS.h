#pragma once

// Identity of the "Publish Server" tool: its full name keys the tool's own window settings.
class PS {
public:
    PS() = delete;
    static constexpr const char* CLASS_NAME = "tools.PS";
    static constexpr const char* WHO_AM_I_NAME = "Publish Server";
    static constexpr const char* WHO_AM_I = "PS";
};
