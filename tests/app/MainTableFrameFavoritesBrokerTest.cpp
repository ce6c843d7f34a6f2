/*
 * Drives the Favorites menu and the favourites dialog of a real main window over a broker store
 * made afresh for each test, with a live Mosquitto broker behind the profiles. The tests put
 * profiles and favourites into the store first and then build the window, because the menu is
 * filled from the store. They then compare the menu with the store, or publish a message and wait
 * for it to show up in the opened tab. RecordingBoxes collects the message boxes, so an empty list
 * of texts shows that no warning came up.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "dialogs/OrganizeFavoritesDialog.h"
#include "models/MessageModel.h"
#include "objects/FavoriteMenuItem.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

using namespace tolvex::test;

// The Favorites menu over a real broker store: adding, the menu built and rebuilt from the store, a
// favourite opened as a live tab from the menu and from the favourites dialog, and a favourite whose
// profile is gone.
class MainTableFrameFavoritesBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    // Returns the profile as read back from the store, not the object filled in here, because the
    // favourites need the brkrID of the stored record. Numbering of the client id is switched off
    // so that a test can compare the id of a live connection exactly.
    BrokerProfileObject storedProfile(const QString& name, int mqttVersion) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, QStringLiteral("127.0.0.1"));
        p.portNumber = broker.plainPort();
        p.mqttVersion = mqttVersion;
        p.appendNumToClientId = false;
        p.timeout = 5;
        if (!db->addBroker(p, QStringLiteral("default")))
            qWarning("profile not stored");
        return *db->getBroker(name);
    }
    // A failed QCOMPARE in a helper returns from the helper only; the test is marked as failed but
    // runs on.
    void storeFavorite(const BrokerProfileObject& profile, const QString& topic) {
        QCOMPARE(db->addFavorite(OpenTopicAttributes(topic, profile.brkrProfileName, profile.brkrID, 0, false)), 0);
    }
    // Gives the menu's favourites in menu order, in the same "topic @ profile" form that
    // storedTexts builds from the store, so the two lists can be compared directly.
    static QStringList menuTexts(const MainTableFrame& frame) {
        QStringList texts;
        for (const FavoriteMenuItem* item : frame.favoriteMenuItems())
            texts << item->toString();
        return texts;
    }
    QStringList storedTexts() {
        QStringList texts;
        for (const OpenTopicAttributes& favorite : db->getFavorites())
            texts << favorite.getTopicString() + " @ " + favorite.getBrkrProfileName();
        return texts;
    }
    static void send(MainTableFrame& frame, const QString& command) {
        QObject source;
        frame.actionPerformed(ActionEvent(&source, command));
    }
    // Returns null when the current view is no MyJPanel or has no client id within five seconds,
    // so callers check the result before using it. The client id serves as the sign that the tab's
    // connection has reported in.
    static MyJPanel* liveView(MainTableFrame& frame) {
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        if (!view || !QTest::qWaitFor([view] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }
    // Runs before each test function and each data row, so no favourite or profile carries over
    // from one to the next.
    void init() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
    }
    void cleanup() {
        // The database goes before the fixture that created it.
        db.reset();
        store.reset();
    }

    void menuIsBuiltFromTheStoreAfterTheFixedItems() {
        const BrokerProfileObject local = storedProfile("Local", 4);
        storeFavorite(local, "plant/#");
        storeFavorite(local, "a&b");
        MainTableFrame frame;
        const QList<QAction*> actions = favoritesMenuOf(frame)->actions();
        // Two fixed commands, a separator and two favourites make five.
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.at(0), frame.actionFor("AddFavorite"));
        QCOMPARE(actions.at(1), frame.actionFor("OrganizeFavorites"));
        QVERIFY(actions.at(2)->isSeparator());
        QCOMPARE(menuTexts(frame), (QStringList{"plant/# @ Local", "a&b @ Local"}));
        // An ampersand is shown, not taken for a mnemonic.
        QCOMPARE(actions.at(4)->text(), QStringLiteral("a&&b @ Local"));
        // No topic is open in this window, so there is nothing to add, while organizing needs no
        // open topic.
        QVERIFY(!frame.actionFor("AddFavorite")->isEnabled());
        QVERIFY(frame.actionFor("OrganizeFavorites")->isEnabled());
    }

    void addingTwiceGivesTwoItemsAndTwoStoredFavorites() {
        RecordingBoxes boxes;
        const BrokerProfileObject local = storedProfile("Local", 5);
        MainTableFrame frame;
        // The profile name in the attributes is left empty, yet the favourite must read "line/1 @
        // Local": the name and the id have to come from the profile passed beside them.
        frame.openTopic(local, OpenTopicAttributes("line/1", "", 0, 1, true), false, true);
        QVERIFY(frame.actionFor("AddFavorite")->isEnabled());
        send(frame, "AddFavorite");
        send(frame, "AddFavorite");
        QCOMPARE(menuTexts(frame), (QStringList{"line/1 @ Local", "line/1 @ Local"}));
        QCOMPARE(storedTexts(), (QStringList{"line/1 @ Local", "line/1 @ Local"}));
        const OpenTopicAttributes stored = db->getFavorites().first();
        // The favourite must keep how the topic was opened, here QoS 1 with retained messages, and
        // not only its name.
        QCOMPARE(stored.getBrkrId(), local.brkrID);
        QCOMPARE(stored.getQoS(), 1);
        QVERIFY(stored.isRetained());
        // A window built later lists them from the store.
        frame.handleCloseAllTopics();
        MainTableFrame later;
        QCOMPARE(menuTexts(later), (QStringList{"line/1 @ Local", "line/1 @ Local"}));
        QCOMPARE(boxes.texts(), QStringList());
    }

    void favouriteOpensALiveTab_data() {
        QTest::addColumn<int>("mqttVersion");
        QTest::newRow("MQTT 3.1.1") << 4;
        QTest::newRow("MQTT 5") << 5;
    }
    void favouriteOpensALiveTab() {
        QFETCH(int, mqttVersion);
        RecordingBoxes boxes;
        // The name differs per row ("Fav 4", "Fav 5"), which keeps the recent topics of the two
        // rows apart, as they are stored under the profile name.
        const QString name = QStringLiteral("Fav %1").arg(mqttVersion);
        const BrokerProfileObject profile = storedProfile(name, mqttVersion);
        storeFavorite(profile, "fav/t");
        // One known recent topic is stored beforehand, so the check at the end would notice both
        // an added entry and a lost one.
        LastAccessPreferences(name).setLastAccessedTopics({OpenTopicAttributes("older", name, 0, 0, false)});
        // The profile read fresh from the store: a later edit reaches a tab opened after it.
        BrokerProfileObject edited = profile;
        edited.clientId = QStringLiteral("fav-edited-%1").arg(mqttVersion);
        QVERIFY(db->updateBroker(edited));
        MainTableFrame frame;
        QCOMPARE(frame.favoriteMenuItems().size(), 1);
        frame.favoriteMenuItems().first()->trigger();
        QCOMPARE(workAreaOf(frame)->count(), 1);
        MyJPanel* view = liveView(frame);
        QVERIFY(view);
        QCOMPARE(view->getITA().getClientId(), edited.clientId);
        QCOMPARE(workAreaOf(frame)->currentDockable()->getTitleText(), "fav/t @ " + name);
        QVERIFY(broker.publish({"-t", "fav/t", "-m", "from the favourite", "-q", "1"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(view->getModel()->getMessageText(0).value(), QStringLiteral("from the favourite"));
        // Not added to the recent topics.
        QStringList recent;
        for (const auto& slot : LastAccessPreferences(name).getLastAccessedTopics())
            if (slot)
                recent << slot->getTopicString();
        QCOMPARE(recent, QStringList{"older"});
        QCOMPARE(boxes.texts(), QStringList());
        frame.handleCloseAllTopics();
    }

    void favouriteOfADeletedProfileOpensNothing() {
        RecordingBoxes boxes;
        const BrokerProfileObject gone = storedProfile("Gone", 4);
        storeFavorite(gone, "old/t");
        // The window is built while the profile still exists. The deletion comes after that, so
        // the menu item is there and only its trigger can find the profile missing.
        MainTableFrame frame;
        QCOMPARE(frame.favoriteMenuItems().size(), 1);
        QVERIFY(db->deleteBroker(gone));
        frame.favoriteMenuItems().first()->trigger();
        QCOMPARE(workAreaOf(frame)->count(), 0);
        QVERIFY(!frame.currentView());
        QCOMPARE(boxes.texts(), QStringList{"The broker profile \"Gone\" of the favourite old/t no longer exists. "
                                            "Nothing was opened; remove the favourite in Organize Favorites."});
        QCOMPARE(boxes.messages().first().title, QStringLiteral("Warning"));
    }

    void savingInTheDialogRebuildsTheMenu() {
        const BrokerProfileObject local = storedProfile("Local", 4);
        for (const char* topic : {"a", "b", "c"})
            storeFavorite(local, topic);
        MainTableFrame frame;
        send(frame, "OrganizeFavorites");
        QPointer<OrganizeFavoritesDialog> dialog = frame.getOrganizeFavoritesDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Organize Favorites"));
        // The dialog starts with its first row, a, selected. Moving it down gives b a c with a
        // still selected, so Delete takes a away and the saved order is b c.
        QTest::mouseClick(dialog->button("MoveDown"), Qt::LeftButton); // b a c
        QTest::mouseClick(dialog->button("Delete"), Qt::LeftButton);   // a c
        QTest::mouseClick(dialog->button("SaveFile"), Qt::LeftButton);
        // The menu follows the store once the dialog has closed after its save.
        QCOMPARE(menuTexts(frame), (QStringList{"a @ Local", "b @ Local", "c @ Local"}));
        // Cancel after a save only closes the dialog; the saved order stays in the store, and the
        // menu is rebuilt at this point.
        QTest::mouseClick(dialog->button("Cancel"), Qt::LeftButton);
        QCOMPARE(storedTexts(), (QStringList{"b @ Local", "c @ Local"}));
        QCOMPARE(menuTexts(frame), storedTexts());
        QTRY_VERIFY(dialog.isNull());
        // Three fixed entries and the two favourites left: the rebuild replaces the old items
        // instead of adding to them.
        QCOMPARE(favoritesMenuOf(frame)->actions().size(), 5);
    }

    void openFromTheDialogGivesALiveTab() {
        RecordingBoxes boxes;
        const BrokerProfileObject local = storedProfile("Local", 5);
        storeFavorite(local, "first/t");
        storeFavorite(local, "dialog/t");
        MainTableFrame frame;
        send(frame, "OrganizeFavorites");
        QPointer<OrganizeFavoritesDialog> dialog = frame.getOrganizeFavoritesDialog();
        QVERIFY(dialog);
        // The second row is chosen on purpose: opening the first one by default would give first/t
        // and fail the topic check below.
        namedChild<QTableView>(dialog, QLatin1String(OrganizeFavoritesDialog::TABLE_NAME))->selectRow(1);
        QTest::mouseClick(dialog->button("OpenFile"), Qt::LeftButton);
        // The window lets go of the dialog at once, but the object itself may be deleted a little
        // later, so the next line waits for the pointer to become null.
        QVERIFY(!frame.getOrganizeFavoritesDialog());
        QTRY_VERIFY(dialog.isNull());
        MyJPanel* view = liveView(frame);
        QVERIFY(view);
        QCOMPARE(view->getOTA().getTopicString(), QStringLiteral("dialog/t"));
        QVERIFY(broker.publish({"-t", "dialog/t", "-m", "opened"}));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(boxes.texts(), QStringList());
        frame.handleCloseAllTopics();
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameFavoritesBrokerTest)
#include "MainTableFrameFavoritesBrokerTest.moc"
