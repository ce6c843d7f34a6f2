#include "app/StartupDatabases.h"

#include "db/BrokerInfoDB.h"
#include "utils/handlers/Logger.h"

#include <QFile>

#include "utils/db/UserFormatsDB.h"

#include <stdexcept>

void StartupDatabases::prepareBrokerDB() {
    BrokerInfoDB biDB;
    if (QFile::exists(biDB.getDBPathAndName()))
        biDB.checkForMissingTimeZoneColumn();
    else
        biDB.createNewDB();
}

// The store keeps its failures rather than throwing them; start-up shows them in its error box.
void StartupDatabases::prepareUserFormatsDB(const QString& settingsDir) {
    UserFormatsDB ufDB(settingsDir);
    const bool done = QFile::exists(ufDB.getDBPathAndName()) ? ufDB.checkForMissingColumns() : ufDB.createNewDB();
    if (!done)
        throw std::runtime_error(ufDB.getLastError().toStdString());
}
