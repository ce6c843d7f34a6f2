/*
 * Prepares the process for a test: IsolatedHome redirects the environment and QSettings to a
 * temporary folder, then the window hooks are installed once the application object exists.
 */
#include "TestMain.h"

#include "dock/BrokerDockCommands.h"
#include "filetools/launch/FileToolWindows.h"
#include "preferences/PreferenceStore.h"
#include "tools/launch/MQTTToolWindows.h"
#include "utils/gui/handlers/WindowFit.h"

#include <cstdlib>

namespace tolvex::test {

IsolatedHome::IsolatedHome() {
    const QByteArray home = dir_.path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // Makes QSettings objects created without a format use INI too, so that they follow the path
    // set next.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/.config");
    // A platform chosen by the caller is kept, so a test can still be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

IsolatedHome::~IsolatedHome() {
    // The destructor body runs before dir_ is destroyed, so the folder is still there.
    PreferenceStore::flush();
}

void wireWindowsAsTheProgramDoes() {
    BrokerDockCommands::install();
    MQTTToolWindows::install();
    FileToolWindows::install();
    WindowFit::keepWindowsOnScreen();
}

} // namespace tolvex::test
