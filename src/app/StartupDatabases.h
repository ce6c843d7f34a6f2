#pragma once

#include "db/BrokerStoreCheck.h"

#include <QString>

// The start-up's database steps: each store's file is created when missing, else upgraded, on a
// connection of its own that the step closes again. A failure is thrown to the caller.
class StartupDatabases {
public:
    struct BrokerStore {
        BrokerStoreCheck::Problem problem;
        QString file;
    };
    // A broker store file that cannot serve is left exactly as it is, and so is a read-only one; the
    // answer says what stands in the way (None when nothing does).
    static BrokerStore prepareBrokerDB();
    static void prepareUserFormatsDB(const QString& settingsDir);
};
