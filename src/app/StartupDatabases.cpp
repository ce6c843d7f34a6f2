/*
 * Readies two stores at start-up, creating an absent file and updating a present one. Broker file
 * problems come back as a value, a formats failure as an exception.
 */
#include "app/StartupDatabases.h"

#include "db/BrokerInfoDB.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/OwnerOnlyFiles.h"

#include <QFile>

#include "utils/db/UserFormatsDB.h"

#include <stdexcept>

StartupDatabases::BrokerStore StartupDatabases::prepareBrokerDB() {
    BrokerInfoDB biDB;
    const QString file = biDB.getDBPathAndName();
    const BrokerStoreCheck::Problem problem = BrokerStoreCheck::check(file, true);
    // A freshly created store is reported as None, so the caller has nothing to show.
    if (problem == BrokerStoreCheck::Problem::Missing) {
        biDB.createNewDB();
        return {BrokerStoreCheck::Problem::None, file};
    }
    if (problem == BrokerStoreCheck::Problem::None || problem == BrokerStoreCheck::Problem::ReadOnly)
        OwnerOnlyFiles::tighten(file);
    // A read-only file skips this step, because adding a column would mean writing to it.
    if (problem == BrokerStoreCheck::Problem::None)
        biDB.checkForMissingTimeZoneColumn();
    return {problem, file};
}

// The store keeps its failures rather than throwing them; start-up shows them in its error box.
void StartupDatabases::prepareUserFormatsDB(const QString& settingsDir) {
    UserFormatsDB ufDB(settingsDir);
    OwnerOnlyFiles::tighten(ufDB.getDBPathAndName());
    const bool done = QFile::exists(ufDB.getDBPathAndName()) ? ufDB.checkForMissingColumns() : ufDB.createNewDB();
    if (!done)
        throw std::runtime_error(ufDB.getLastError().toStdString());
}
