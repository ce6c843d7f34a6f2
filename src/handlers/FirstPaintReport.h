#pragma once

// The start-up benchmark's and start-up test's hook: when TOLVEX_FIRST_PAINT_FILE names a file, a
// window's first paint writes the monotonic time (nanoseconds) there, and the window then closes itself.
class FirstPaintReport {
public:
    // True when the file was asked for (and written, when it could be).
    static bool write();
    static long long monotonicNanoseconds();
};
