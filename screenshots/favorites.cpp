// The main window with a favourite opened as a live tab (real broker, coloured rows, docks filled)
// and its Favorites menu open with the stored favourites.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "db/BrokerInfoDB.h"
#include "models/MessageModel.h"
#include "objects/FavoriteMenuItem.h"
#include "support/BrokerStoreFixture.h"
#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/Screenshot.h"

#include <QMenu>
#include <QTableView>
#include <QTest>

// Runs a real broker, stores two profiles and three favourites, and opens the first favourite in
// the main window as a live tab. Messages are published only once the tab's client is up, and the
// pictures of the window and its menu follow when the rows have arrived. Without a broker or a
// connected tab there is nothing to show, so these cases return 1 at once; later failures are
// counted and the run goes on.
static int shoot() {
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        qWarning("broker: %s", qPrintable(broker.error()));
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject plant = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Plant floor"), "127.0.0.1");
    plant.portNumber = broker.plainPort();
    plant.mqttVersion = 4;
    db->addBroker(plant, QStringLiteral("default"));
    BrokerProfileObject cloud = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Cloud"));
    db->addBroker(cloud, QStringLiteral("default"));
    // A favourite refers to its broker by database ID, which can be looked up only after addBroker
    // has stored the profile.
    const int plantId = db->getBrokerId(plant.brkrProfileName);
    db->addFavorite(OpenTopicAttributes(QStringLiteral("plant/#"), plant.brkrProfileName, plantId, 1, false));
    db->addFavorite(
        OpenTopicAttributes(QStringLiteral("plant/line1/temperature"), plant.brkrProfileName, plantId, 0, false));
    db->addFavorite(OpenTopicAttributes(QStringLiteral("fleet/+/position"), cloud.brkrProfileName,
                                        db->getBrokerId(cloud.brkrProfileName), 1, false));

    int failures = 0;
    // Created after the favourites are stored, as the next lines take an item from its Favorites
    // menu.
    MainTableFrame frame;
    frame.resize(1200, 760);
    frame.favoriteMenuItems().first()->trigger();
    auto* view = qobject_cast<MyJPanel*>(frame.currentView());
    // The wait runs the event loop until the client ID is set. The messages below are not
    // retained, so any sent before the subscription stands would be missing from the table.
    if (!view || !QTest::qWaitFor([view] { return !view->getITA().getClientId().isEmpty(); }, 5000))
        return 1;
    const char* topics[] = {"plant/line1/temperature", "plant/line2/pressure", "plant/line1/temperature",
                            "plant/line3/state",       "plant/line2/pressure", "plant/line1/temperature"};
    int n = 0;
    // The values count up from 20 to 25, which makes the six rows distinguishable.
    for (const char* topic : topics)
        broker.publish({"-t", topic, "-m", QStringLiteral("{\"value\": %1, \"unit\": \"C\"}").arg(20 + n++)});
    // One row for each published message. A timeout counts as a failure, but the pictures are
    // still taken.
    if (!QTest::qWaitFor([view] { return view->getModel()->rowCount() == 6; }, 5000))
        ++failures;
    view->getTable()->selectRow(1);
    failures += !tolvex::shot::save(&frame, QStringLiteral("favorites_main_window"));

    QMenu* menu = tolvex::test::favoritesMenuOf(frame);
    menu->popup(QPoint(0, 0));
    failures += !tolvex::shot::save(menu, QStringLiteral("favorites_menu"));
    menu->hide();
    // The tabs are closed while the broker still runs, and the wait lets the event loop handle the
    // closing before the frame is destroyed.
    frame.handleCloseAllTopics();
    QTest::qWait(300);
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
