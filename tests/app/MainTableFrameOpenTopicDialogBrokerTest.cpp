/*
 * Drives the Open Topic dialog from the window's command through to rows in a tab's table. A
 * profile is written to the broker store and named in the preferences before the window's dialog
 * is asked for, so that its chooser comes up with that profile selected. Opening a topic then adds
 * a dock whose view connects in the background, which is why the tests wait for its client ID
 * before they publish anything that isn't retained. Both tests share one broker and one database,
 * so they use different client IDs and topics.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OpenTopicDialog.h"
#include "models/MessageModel.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "preferences/LastAccessPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTableView>

using namespace tolvex::test;

// The main window's Open Topic command against a real broker: the dialog's Open gives a live tab in
// front, its discovered-topics list gives live tabs behind; both remember the topic first.
class MainTableFrameOpenTopicDialogBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    // Opened from the store, so it is declared after it: members are destroyed in reverse order,
    // and the database goes before the store.
    std::unique_ptr<BrokerInfoDB> db;

    // Builds a new preferences object on each call, so a test sees what has been stored by then.
    // Empty slots are skipped and the order is kept, so the first entry is the most recent topic.
    static QStringList recentTopics(const QString& profile) {
        QStringList topics;
        for (const auto& slot : LastAccessPreferences(profile).getLastAccessedTopics())
            if (slot)
                topics << slot->getTopicString();
        return topics;
    }
    // Puts the profile into the store under the group "default", the same group the tests name in
    // the preferences; the chooser needs both to select it.
    BrokerProfileObject storedProfile(int mqttVersion, const QString& clientId) {
        BrokerProfileObject p = *testProfile(broker.plainPort(), mqttVersion, clientId);
        db->addBroker(p, "default");
        return p;
    }
    static QComboBox* topicField(const OpenTopicDialog* d) {
        return namedChild<QComboBox>(d, QStringLiteral("dialog.topicstring"));
    }
    static QTableView* topicsTable(const ListOfDiscoveredTopicsDialog* list) {
        return namedChild<QTableView>(list, QStringLiteral("dialog.topics"));
    }
    // The view once its worker has connected, else nullptr.
    static MyJPanel* waitConnected(TopicViewPanel* view) {
        // The cast gives null for a null view or one of another type, and the wait is then
        // skipped. A client ID that is no longer empty is the sign of a connection.
        auto* panel = qobject_cast<MyJPanel*>(view);
        const bool connected =
            panel && QTest::qWaitFor([panel] { return !panel->getITA().getClientId().isEmpty(); }, 5000);
        return connected ? panel : nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
    }
    // The database is released before the store it was opened from.
    void cleanupTestCase() {
        db.reset();
        store.reset();
    }

    void openFromTheDialogGivesALiveTabInFront() {
        RecordingBoxes boxes;
        const BrokerProfileObject profile = storedProfile(5, "otd-form");
        MQTTPreferences().setLastAccessFoldPanel("default");
        MQTTPreferences().setLastAccessedBrokerProfile(profile.brkrProfileName);
        MainTableFrame frame;
        frame.show();
        QAction* item = frame.actionFor("OpenTopic");
        QVERIFY(item && item->isEnabled());
        item->trigger();
        // A guarded pointer, because the dialog is deleted after a successful Open and the test
        // checks for that below.
        QPointer<OpenTopicDialog> d = frame.getOpenTopicDialog();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->chooser()->getSelectedBPO()->brkrProfileName, profile.brkrProfileName);
        // Retained before the tab subscribes, so it arrives flagged.
        QVERIFY2(broker.publish({"-t", "room/1", "-m", "warm", "-q", "1", "-r"}), qPrintable(broker.error()));
        // The blanks around the topic must not survive: the recent topics are expected to hold
        // "room/#" without them.
        topicField(d)->setEditText(" room/# ");
        namedChild<MyJComboBox>(d, QStringLiteral("cb.qualityofservice"))->setCurrentIndex(1);
        QVERIFY(d->handleOpenButton());
        QCOMPARE(workAreaOf(frame)->count(), 1);
        // The message for room/2 is not retained, so the broker would drop it if it came before
        // the subscription. The wait has to come first.
        MyJPanel* view = waitConnected(frame.currentView());
        QVERIFY(view);
        QVERIFY2(broker.publish({"-t", "room/2", "-m", "cold", "-q", "0"}), qPrintable(broker.error()));
        QTRY_COMPARE(view->getModel()->rowCount(), 2);
        // Each row keeps its topic, QoS and retained flag (the tab subscribed with QoS 1).
        QStringList rows;
        for (int row = 0; row < 2; ++row) {
            const MyMqttMessage* m = view->getModel()->getMyMqttMessage(row);
            rows << m->getTopicString() + "|" + view->getModel()->getMessageText(row).value() + "|" +
                        QString::number(m->getQoS()) + (m->isRetained() ? "R" : "");
        }
        // Sorted because the order of arrival is not part of the check. The first row reads
        // "room/1|warm|1R": published and subscribed with QoS 1, and retained. The second was
        // published with QoS 0 and keeps it, giving "room/2|cold|0".
        rows.sort();
        QCOMPARE(rows, (QStringList{"room/1|warm|1R", "room/2|cold|0"}));
        QCOMPARE(recentTopics(profile.brkrProfileName).first(), QString("room/#"));
        // The dialog is not kept once it has answered.
        QTRY_VERIFY(!d);
        QVERIFY(!frame.getOpenTopicDialog());

        // The next dialog is a new one that offers the topic first; Close opens nothing.
        frame.actionPerformed(ActionEvent(&frame, "OpenTopic"));
        QPointer<OpenTopicDialog> next = frame.getOpenTopicDialog();
        QVERIFY(next);
        QCOMPARE(topicField(next)->itemText(0), QString("room/#"));
        next->actionPerformed(ActionEvent(next.data(), "CloseCmd"));
        QTRY_VERIFY(!next);
        QCOMPARE(workAreaOf(frame)->count(), 1);
        QCOMPARE(boxes.texts(), QStringList());
        frame.handleCloseAllTopics();
        QVERIFY(broker.waitForLog("Client otd-form"));
        // An empty retained message removes the one kept for room/1, so the shared broker does not
        // hand it to a later subscriber.
        QVERIFY2(broker.publish({"-t", "room/1", "-n", "-r"}), qPrintable(broker.error()));
    }

    // Topics opened from the discovered-topics list go behind the tab in front (the current view follows
    // the new one), go first in the recent topics, and the dialog stays open for more.
    void openFromTheDiscoveredListGivesTabsBehind() {
        RecordingBoxes boxes;
        const BrokerProfileObject profile = storedProfile(4, "otd-list");
        // The topics are saved under the broker's ID, so the profile must already be in the
        // database.
        QCOMPARE(db->saveDiscoveredTopics(db->getBrokerId(profile.brkrProfileName), {"hall/a", "hall/b"}), 0);
        MQTTPreferences().setLastAccessFoldPanel("default");
        MQTTPreferences().setLastAccessedBrokerProfile(profile.brkrProfileName);
        MainTableFrame frame;
        frame.show();
        frame.handleOpenTopic();
        OpenTopicDialog* d = frame.getOpenTopicDialog();
        QVERIFY(d);
        QVERIFY(d->handleListButton());
        ListOfDiscoveredTopicsDialog* list = d->listDialog();
        QVERIFY(list);
        topicsTable(list)->selectRow(0);
        list->handleOpenButton();
        QCOMPARE(workAreaOf(frame)->count(), 1);
        MyJPanel* first = waitConnected(frame.currentView());
        QVERIFY(first);
        QCOMPARE(first->getITA().getTopicString(), QString("hall/a"));
        topicsTable(list)->selectRow(1);
        list->handleOpenButton();
        QCOMPARE(workAreaOf(frame)->count(), 2);
        // The first tab stays in front; the new view is current at once.
        QCOMPARE(workAreaOf(frame)->currentDockable()->getComponent(), first);
        QVERIFY(frame.currentView() != first);
        // Compares the first two entries and ignores whatever the profile listed before. hall/a
        // was opened first, then hall/b moved ahead of it.
        QCOMPARE(recentTopics(profile.brkrProfileName).mid(0, 2), (QStringList{"hall/b", "hall/a"}));
        QVERIFY(frame.getOpenTopicDialog() == d && d->isVisible() && list->isVisible());

        MyJPanel* second = nullptr;
        // The new tab is not the dock in front, so it is found as the one whose view differs from
        // the first.
        for (Dockable* dock : workAreaOf(frame)->dockables())
            if (auto* v = qobject_cast<MyJPanel*>(dock->getComponent()); v && v != first)
                second = v;
        QVERIFY(second);
        QTRY_VERIFY_WITH_TIMEOUT(!second->getITA().getClientId().isEmpty(), 5000);
        QVERIFY2(broker.publish({"-t", "hall/b", "-m", "door", "-q", "1"}), qPrintable(broker.error()));
        QTRY_COMPARE(second->getModel()->rowCount(), 1);
        QCOMPARE(second->getModel()->getMessageText(0).value(), QString("door"));
        // The first tab subscribed to hall/a, so the message for hall/b must not reach it.
        QCOMPARE(first->getModel()->rowCount(), 0);
        QCOMPARE(boxes.texts(), QStringList());
        // The list was obtained from the dialog, so it is closed while the dialog still exists.
        list->dialogCleanUp();
        d->dialogCleanUp();
        frame.handleCloseAllTopics();
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameOpenTopicDialogBrokerTest)
#include "MainTableFrameOpenTopicDialogBrokerTest.moc"
