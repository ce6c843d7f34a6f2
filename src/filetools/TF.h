#pragma once

// Identity of the tail file: its full name keys the tool's own window settings.
class TF {
public:
    TF() = delete;
    static constexpr const char* CLASS_NAME = "filetools.TF";
};
