#pragma once

// Identity of the hex converter: its full name keys the tool's own window settings.
class HC {
public:
    HC() = delete;
    static constexpr const char* CLASS_NAME = "filetools.HC";
};
