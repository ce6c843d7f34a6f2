#pragma once

// The start-up benchmark's hook: when TOLVEX_FIRST_PAINT_FILE names a file, the first window painted
// writes the monotonic time (nanoseconds) into it and then closes normally.
class FirstPaintReport {
public:
    FirstPaintReport() = delete;

    // True when the file was asked for (the window then closes itself).
    static bool writeIfAsked();
};
