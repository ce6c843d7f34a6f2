#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QString>
#include <QWidget>

class BrokerInfoDB;

// The one check of a new or renamed group or profile name, whichever window asks: not empty, no ";"
// (the store's lists use it as a separator) and not taken (a failed lookup counts as taken, so
// nothing is stored on a guess). A refused name gets its warning box over boxParent.
class DockNameCheck {
public:
    enum class Kind { Group, Profile };

    static bool accepted(BrokerInfoDB& store, const LanguageBundle& labels, QWidget* boxParent, const QString& name,
                         const char* emptyKey, const char* takenKey, Kind kind);
    // A new group's name, with the new-group warnings.
    static bool groupAccepted(BrokerInfoDB& store, const LanguageBundle& labels, QWidget* boxParent,
                              const QString& name);
};
