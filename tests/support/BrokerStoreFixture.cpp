/*
 * Prepares a broker database for tests, with the settings directory placed below the fixture's own
 * folder. The constructor sets that directory first, so it is in force before createAndOpen runs;
 * sample profiles and a group can then be added.
 */
#include "support/BrokerStoreFixture.h"

#include "images/BrokerIcons.h"

#include "preferences/UserPreferences.h"

#include <QDir>

namespace tolvex::test {

BrokerStoreFixture::BrokerStoreFixture() {
    UserPreferences().setSettingsDirectory(settingsDir());
}

QString BrokerStoreFixture::settingsDir() const {
    return QDir(dir_.path()).filePath(QStringLiteral("settings"));
}

QString BrokerStoreFixture::dbPath() const {
    return QDir(settingsDir()).filePath(QStringLiteral("BrokerInfo.db"));
}

std::unique_ptr<BrokerInfoDB> BrokerStoreFixture::createAndOpen() {
    // A temporary object creates the database and a second one opens it. The caller owns the
    // opened one.
    BrokerInfoDB().createNewDB();
    auto db = std::make_unique<BrokerInfoDB>();
    db->openDB();
    return db;
}

BrokerProfileObject BrokerStoreFixture::profile(const QString& name, const QString& host) {
    BrokerProfileObject p;
    p.brkrProfileName = name;
    p.hostName = host;
    p.portNumber = 1884;
    p.clientId = QStringLiteral("client-") + name;
    return p;
}

void BrokerStoreFixture::addPlantGroup(BrokerInfoDB& db, const QStringList& names) {
    const QString group = QStringLiteral("Plant Hamburg");
    db.addGroup(group);
    int icon = 0;
    for (const QString& name : names) {
        BrokerProfileObject p = profile(name);
        // The first name gets icon 0, the next icon 1. value() gives a default instead of failing
        // when there are more names than icons.
        p.iconName = BrokerIcons::icons.value(icon++);
        db.addBroker(p, group);
    }
}

} // namespace tolvex::test
