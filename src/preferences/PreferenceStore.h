#pragma once

#include <QSettings>
#include <QString>

// The one place that opens the per-user preference store: an INI file "Brantwick/Tolvex.ini" below the
// user-scope settings path of QSettings (tests point that path at a temporary folder). Each thread gets
// its own QSettings object; all of them share the in-memory data of the file within the process, so a
// value written on one thread is read on every other at once.
class PreferenceStore {
public:
    static constexpr const char* ORGANIZATION = "Brantwick";
    static constexpr const char* APPLICATION = "Tolvex";

    // The store of the calling thread. Never hold it across threads.
    static QSettings& settings();
    // Writes pending changes to the file and reads changes made by other processes.
    static void flush();
    // The same, answering whether this write reached the file. QSettings keeps its first error for the
    // life of the object, so a store that met one is opened afresh first; changes a failed write left
    // pending go out with the next write that succeeds.
    static bool flushChecked();
    // The file behind the store.
    static QString fileName();
};
