#pragma once

#include <QString>

// The start-up's own boxes (a store failure, the layout reset, a tool that cannot open): blocking, before
// the event loop runs. Each box is also written to the log. The test setting TOLVEX_STARTUP_BOX_MS
// (milliseconds) closes a box by itself, so a test can run the real program without a user.
class StartupBox {
public:
    static constexpr const char* MY_NAME = "StartupBox";

    static void showError(const QString& title, const QString& text);
    static void showWarning(const QString& title, const QString& text);
    static void showInformation(const QString& title, const QString& text);
    // Routes the logger's own failure boxes through here.
    static void installForLogger();

private:
    static void show(int kind, const QString& title, const QString& text);
};
