#include "app/StartupDatabases.h"

#include "db/BrokerInfoDB.h"
#include "utils/handlers/Logger.h"

#include <QFile>

// The user-format store arrives with its own branch; this is the one place that wires it in.
#if __has_include("utils/gui/db/UserFormatsDB.h")
#include "utils/gui/db/UserFormatsDB.h"
#define TOLVEX_HAS_USER_FORMATS_DB 1
#endif

void StartupDatabases::prepareBrokerDB() {
    BrokerInfoDB biDB;
    if (QFile::exists(biDB.getDBPathAndName()))
        biDB.checkForMissingTimeZoneColumn();
    else
        biDB.createNewDB();
}

void StartupDatabases::prepareUserFormatsDB([[maybe_unused]] const QString& settingsDir) {
#ifdef TOLVEX_HAS_USER_FORMATS_DB
    UserFormatsDB ufDB(settingsDir);
    if (QFile::exists(ufDB.getDBPathAndName()))
        ufDB.checkForMissingColumns();
    else
        ufDB.createNewDB();
#else
    Logger::log("The user-format store is not part of this build.");
#endif
}

bool StartupDatabases::hasUserFormatsDB() {
#ifdef TOLVEX_HAS_USER_FORMATS_DB
    return true;
#else
    return false;
#endif
}
