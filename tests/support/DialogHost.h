#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>

namespace tolvex::test {

// The shown main window a dialog under test opens over, as the program's dialogs open over its windows.
// Gone with it: every standard box still open, closed quietly (the test is over, so no answer reaches
// objects it may have destroyed already), then the window with all it owns.
class DialogHost {
public:
    // An empty size keeps the window's own.
    explicit DialogHost(QSize size = {});
    ~DialogHost();
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    QMainWindow* window() const { return window_; }
    // Whether the window was on the screen before the constructor returned.
    bool isExposed() const { return exposed_; }

private:
    QPointer<QMainWindow> window_;
    bool exposed_ = false;
};

} // namespace tolvex::test
