#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QObject>

// Room for more open files, sockets and databases in this process. The system's limit of open
// descriptors can be reached with many tabs, and what meets it fails without a word: a dialog that cannot
// read its database, a connection that cannot get a socket, a thread that cannot get its wake-up
// descriptor. So the program looks first, and says so in one box.
class FileDescriptors {
public:
    // What one more tab, file or database may need at once, the toolkit's own files included.
    static constexpr int FOR_ONE_MORE = 12;

    // True when `count` more descriptors can be opened now.
    static bool haveRoomFor(int count = FOR_ONE_MORE);
    // True when there is room; otherwise logs it, shows the one box that says so, and gives false.
    static bool checkRoom(const LanguageBundle& labels, QObject* parent);
    // The box alone, for a failure found to be this one (see isExhausted).
    static void tellExhausted(const LanguageBundle& labels, QObject* parent);
    // A system error number that means no descriptor was left (EMFILE, ENFILE).
    static bool isExhausted(int error);
};
