#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

using namespace tolvex::test;

// Opening a topic from the broker dock's menu: a tab with a live table, and the topic first in the
// profile's recent topics.
class MainTableFrameOpenTopicBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

    static QStringList recentTopics(const QString& profile) {
        QStringList topics;
        for (const auto& slot : LastAccessPreferences(profile).getLastAccessedTopics())
            if (slot)
                topics << slot->getTopicString();
        return topics;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void openTopicShowsArrivalsAndRemembersTheTopic() {
        RecordingBoxes boxes;
        auto profile = testProfile(broker.plainPort(), 5, "open-topic");
        LastAccessPreferences(profile->brkrProfileName)
            .setLastAccessedTopics({OpenTopicAttributes("older", profile->brkrProfileName, 0, 0, false),
                                    OpenTopicAttributes("room/#", profile->brkrProfileName, 0, 1, false)});
        MainTableFrame frame;
        frame.show();
        frame.openTopic(*profile, OpenTopicAttributes("room/#", profile->brkrProfileName, 0, 1, false), true, true);
        QCOMPARE(workAreaOf(frame)->count(), 1);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view->getITA().getClientId().isEmpty(), 5000);
        QVERIFY2(broker.publish({"-t", "room/1", "-m", "warm", "-q", "1"}), qPrintable(broker.error()));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QCOMPARE(view->getModel()->getMessageText(0).value(), QStringLiteral("warm"));
        // The topic moves to the front once; the other entry keeps its place after it.
        QCOMPARE(recentTopics(profile->brkrProfileName), (QStringList{"room/#", "older"}));

        // Not remembered, behind the tab in front, with an MQTT 3.1.1 profile of its own.
        auto other = testProfile(broker.plainPort(), 4, "open-topic-2");
        frame.openTopic(*other, OpenTopicAttributes("hall", other->brkrProfileName, 0, 0, false), false, false);
        QCOMPARE(workAreaOf(frame)->count(), 2);
        // The first tab stays in front; the new view is current at once.
        QCOMPARE(workAreaOf(frame)->currentDockable()->getComponent(), view);
        QVERIFY(frame.currentView() != view);
        QCOMPARE(recentTopics(other->brkrProfileName), QStringList{"test"});
        QCOMPARE(boxes.texts(), QStringList());
        frame.handleCloseAllTopics();
        QTRY_COMPARE(workAreaOf(frame)->count(), 0);
        QVERIFY(broker.waitForLog("Client open-topic"));
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameOpenTopicBrokerTest)
#include "MainTableFrameOpenTopicBrokerTest.moc"
