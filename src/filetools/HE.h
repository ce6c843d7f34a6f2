#pragma once

// Identity of the hex editor: its full name keys the tool's own window settings.
class HE {
public:
    HE() = delete;
    static constexpr const char* CLASS_NAME = "filetools.HE";
};
