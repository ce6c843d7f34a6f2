#pragma once

#include "mqtt/PahoGlobalState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace tolvex::test {

// Points HOME, XDG_CONFIG_HOME and the settings store at a fresh temporary folder, so a test never
// reads or writes the real user's files. Call before the application object exists.
class IsolatedHome {
public:
    IsolatedHome();
    // Writes what the main thread's store still holds while the folder exists: written at thread exit,
    // it would make the removed folder again and leave it behind.
    ~IsolatedHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// What the program's start-up wires for its windows (the broker choosers' menu commands), so that the
// windows a test drives behave as the program's do.
void wireWindowsAsTheProgramDoes();

} // namespace tolvex::test

#define TOLVEX_TEST_MAIN_IMPL(AppType, TestObject)                                                                     \
    int main(int argc, char** argv) {                                                                                  \
        const PahoGlobalState paho; /* as the program's main: first made, last gone */                                 \
        tolvex::test::IsolatedHome home;                                                                               \
        AppType app(argc, argv);                                                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        tolvex::test::wireWindowsAsTheProgramDoes();                                                                   \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// A test of code without widgets.
#define TOLVEX_TEST_MAIN_CORE(TestObject) TOLVEX_TEST_MAIN_IMPL(QCoreApplication, TestObject)
// A test that drives widgets (offscreen platform).
#define TOLVEX_TEST_MAIN_GUI(TestObject) TOLVEX_TEST_MAIN_IMPL(QApplication, TestObject)
