#pragma once

#include <QString>

// The start-up's database steps: each store's file is created when missing, else upgraded, on a
// connection of its own that the step closes again. A failure is thrown to the caller.
class StartupDatabases {
public:
    static void prepareBrokerDB();
    static void prepareUserFormatsDB(const QString& settingsDir);
};
