#pragma once

// Identity of the text editor: its full name keys the tool's own window settings.
class TE {
public:
    TE() = delete;
    static constexpr const char* CLASS_NAME = "filetools.TE";
};
