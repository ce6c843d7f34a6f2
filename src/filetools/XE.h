#pragma once

// Identity of the XML editor: its full name keys the tool's own window settings.
class XE {
public:
    XE() = delete;
    static constexpr const char* CLASS_NAME = "filetools.XE";
};
