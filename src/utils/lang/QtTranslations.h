#pragma once

#include <QLocale>
#include <QString>

// The toolkit's own texts (standard buttons, the file chooser) in the program's language: the installed
// "qtbase" translation of the locale, where the toolkit ships one, else the program's own translation of
// the toolkit texts it shows (":/toolkit/tolvex_qtbase_<language>.qm"). GUI thread only; each call replaces
// the translation of the previous one, and every window is mirrored for a right-to-left language.
class QtTranslations {
public:
    QtTranslations() = delete;

    // Installs the translation for the locale; false (and English texts) when there is none.
    static bool follow(const QLocale& locale);
    // The file follow() loads for the locale; empty when there is none.
    static QString fileFor(const QLocale& locale);
};
