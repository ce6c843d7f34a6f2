#include "support/BrokerStoreFixture.h"

#include "preferences/UserPreferences.h"

#include <QDir>

namespace tolvex::test {

BrokerStoreFixture::BrokerStoreFixture() {
    UserPreferences().setSettingsDirectory(settingsDir());
}

QString BrokerStoreFixture::settingsDir() const {
    return QDir(dir.path()).filePath(QStringLiteral("settings"));
}

QString BrokerStoreFixture::dbPath() const {
    return QDir(settingsDir()).filePath(QStringLiteral("BrokerInfo.db"));
}

std::unique_ptr<BrokerInfoDB> BrokerStoreFixture::createAndOpen() {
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

} // namespace tolvex::test
