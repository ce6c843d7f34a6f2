#pragma once

#include "TestMain.h"

#include <QString>

class QWidget;

namespace tolvex::test {
// The fonts the program's start-up sets (the stored size, 12 points by default), for windows drawn or
// measured as users see them.
void useProgramFont();
} // namespace tolvex::test

namespace tolvex::shot {

// Folder the PNGs go to: $TOLVEX_SHOT_DIR, else "screenshots" below the working folder.
QString outputDir();

// Lays the widget out at its size, shows it, lets queued work run, and writes <name>.png.
// Returns false (and says why on stderr) when the file could not be written.
// With $TOLVEX_SHOT_CHECK set it writes no file: it prints, for the window walk, one line
// "window<TAB>name<TAB>frame x,y,w,h<TAB>available x,y,w,h<TAB>least w,h" and one line
// "cut<TAB>name<TAB>what" per text the window cuts.
bool save(QWidget* widget, const QString& name);

// The language of the run: $TOLVEX_SHOT_LANGUAGE ("de", "ar_EG") as the user's chosen one, else the
// system's; the windows built afterwards read it as they do at the program's start.
void useLanguageOfRun();

} // namespace tolvex::shot

// A screenshot program: settings isolated like a test, one function that builds windows and saves them.
// The function returns the number of failures; the program's exit status is non-zero when any failed.
#define TOLVEX_SHOT_MAIN(function)                                                                                     \
    int main(int argc, char** argv) {                                                                                  \
        tolvex::test::IsolatedHome home;                                                                               \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        tolvex::test::wireWindowsAsTheProgramDoes();                                                                   \
        tolvex::shot::useLanguageOfRun();                                                                              \
        tolvex::test::useProgramFont();                                                                                \
        return function() == 0 ? 0 : 1;                                                                                \
    }
