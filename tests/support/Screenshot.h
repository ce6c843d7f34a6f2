#pragma once

#include "TestMain.h"

#include <QString>

class QWidget;

namespace tolvex::shot {

// Folder the PNGs go to: $TOLVEX_SHOT_DIR, else "screenshots" below the working folder.
QString outputDir();

// Lays the widget out at its size, shows it, lets queued work run, and writes <name>.png.
// Returns false (and says why on stderr) when the file could not be written.
bool save(QWidget* widget, const QString& name);

// The desktop font the windows are drawn in: $TOLVEX_SHOT_FONT ("DejaVu Sans,10"), else the platform's.
void useDesktopFont();

} // namespace tolvex::shot

// A screenshot program: settings isolated like a test, one function that builds windows and saves them.
// The function returns the number of failures; the program's exit status is non-zero when any failed.
#define TOLVEX_SHOT_MAIN(function)                                                                                     \
    int main(int argc, char** argv) {                                                                                  \
        tolvex::test::IsolatedHome home;                                                                               \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        tolvex::shot::useDesktopFont();                                                                                \
        return function() == 0 ? 0 : 1;                                                                                \
    }
