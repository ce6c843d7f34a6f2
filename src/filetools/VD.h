#pragma once

// Identity of the visual difference: its full name keys the tool's own window settings.
class VD {
public:
    VD() = delete;
    static constexpr const char* CLASS_NAME = "filetools.VD";
};
