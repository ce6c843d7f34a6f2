// The Open Topic dialog with two groups of profiles, the picked profile's recent topics and masks.
#include "support/BrokerStoreFixture.h"
#include "support/Screenshot.h"

#include "chooser/BrkrGroupPanel.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OpenTopicDialog.h"
#include "images/BrokerIcons.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"

// Saves pictures of the Open Topic dialog and of the list of discovered topics opened from it.
// Profiles, preferences, recent topics and discovered topics are all stored first, and the dialog
// is built only afterwards, so that they are there when it looks for them. No broker is started,
// since everything shown comes from stored data. The result counts the pictures that are missing.
static int shoot() {
    int failures = 0;
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    tolvex::test::BrokerStoreFixture::addPlantGroup(*db, {"Line 1 broker", "Line 2 broker", "Test bench"});
    BrokerProfileObject cloud = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Cloud"));
    db->addBroker(cloud, QStringLiteral("default"));
    // Has to be one of the names given to addPlantGroup, because the recent topics and the broker
    // id below are both looked up by it.
    const QString profile = QStringLiteral("Line 2 broker");
    MQTTPreferences prefs;
    prefs.setLastAccessFoldPanel(QStringLiteral("Plant Hamburg"));
    prefs.setLastAccessedBrokerProfile(profile);
    // Two entries, the second of which holds two masks joined by a semicolon.
    prefs.setLastAccessedTopicFilters({QStringLiteral("plant/line2*"), QStringLiteral("sensor*;alarm*")});
    LastAccessPreferences(profile).setLastAccessedTopics(
        {OpenTopicAttributes(QStringLiteral("plant/line2/#"), profile, 0, 1, false),
         OpenTopicAttributes(QStringLiteral("plant/line2/sensor/+/temperature"), profile, 0, 0, false),
         OpenTopicAttributes(QStringLiteral("plant/line2/status"), profile, 0, 2, true)});
    // Discovered topics are stored by broker id and not by name, so the profile must already be in
    // the database.
    const int id = db->getBrokerId(profile);
    db->saveDiscoveredTopics(id,
                             {QStringLiteral("plant/line2/status"), QStringLiteral("plant/line2/sensor/1/temperature"),
                              QStringLiteral("plant/line2/sensor/2/temperature"), QStringLiteral("plant/line2/alarm")});

    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    OpenTopicDialog dialog(db.get(), labels, nullptr);
    failures += !tolvex::shot::save(&dialog, QStringLiteral("open_topic_dialog"));

    dialog.handleListButton();
    // The list must still be open when handleListButton returns. If there is none, that counts as
    // a failure, just like a picture that can't be saved.
    if (ListOfDiscoveredTopicsDialog* list = dialog.listDialog())
        failures += !tolvex::shot::save(list, QStringLiteral("open_topic_discovered_list"));
    else
        ++failures;
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
