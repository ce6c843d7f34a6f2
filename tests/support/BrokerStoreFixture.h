#pragma once

#include "db/BrokerInfoDB.h"

#include <QTemporaryDir>

#include <memory>

namespace tolvex::test {

// A settings directory of its own for broker store tests, made current in the preferences.
class BrokerStoreFixture {
public:
    BrokerStoreFixture();

    QString settingsDir() const;
    QString dbPath() const;
    // A new file made as at first start, and an object opened on it.
    std::unique_ptr<BrokerInfoDB> createAndOpen();
    // A profile with a few fields set to values that differ from the defaults.
    static BrokerProfileObject profile(const QString& name, const QString& host = QStringLiteral("localhost"));
    // The group "Plant Hamburg" with the named profiles, each with its own broker icon: the sample the
    // screenshots show.
    static void addPlantGroup(BrokerInfoDB& db, const QStringList& names);

private:
    QTemporaryDir dir_;
};

} // namespace tolvex::test
