#include "support/FloodLines.h"
#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableView>
#include <QThread>

using namespace tolvex::test;

// Topic tabs of the main window with real subscriptions: titles, which view is current as tabs are
// opened, switched, focused and closed, and what the window title and the side docks show meanwhile.
class MainTableFrameTabsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

    MyJPanel* open(MainTableFrame& frame, const QString& clientId, const QString& topic, bool bringToFront) {
        auto profile = testProfile(broker.plainPort(), 4, clientId);
        frame.openTopic(*profile, OpenTopicAttributes(topic, profile->brkrProfileName, 0, 0, false), false,
                        bringToFront);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        if (!view || !QTest::qWaitFor([view] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }
    static Dockable* tabOf(MainTableFrame& frame, const MyJPanel* view) {
        for (Dockable* dock : workAreaOf(frame)->dockables())
            if (dock->getComponent() == view)
                return dock;
        return nullptr;
    }
    static const QAbstractItemModel* sideModel(MainTableFrame& frame, const char* dockId) {
        return qobject_cast<QTableView*>(frame.dockById(dockId)->getComponent())->model();
    }
    // True when any value of the side dock holds text (its field names always stay).
    static bool dockFilled(MainTableFrame& frame, const char* dockId) {
        const QAbstractItemModel* model = sideModel(frame, dockId);
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->index(row, 1).data().toString().isEmpty())
                return true;
        return false;
    }
    // The status dock lists the topic of the view that filled it last.
    static bool statusShows(MainTableFrame& frame, const QString& topic) {
        const QAbstractItemModel* model = sideModel(frame, "status");
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data().toString() == topic)
                return true;
        return false;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void currentViewFollowsTabsAndFocus() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        MyJPanel* first = open(frame, "tabs-a", "tabs/a", true);
        QVERIFY(first);
        QCOMPARE(tabOf(frame, first)->getTitleText(), QStringLiteral("tabs/a @ Test tabs-a"));
        QCOMPARE(frame.windowTitle(), first->getLongTitleName());
        QVERIFY(frame.windowTitle().startsWith(QStringLiteral("tabs/a on Test tabs-a @ 127.0.0.1:")));
        QVERIFY(broker.publish({"-t", "tabs/a", "-m", "one"}));
        QTRY_COMPARE(first->getModel()->rowCount(), 1);
        first->getTable()->selectRow(0);
        QVERIFY(dockFilled(frame, "mqmd"));

        // Opened behind the tab in front: its view is current at once and the docks follow it.
        MyJPanel* second = open(frame, "tabs-b", "tabs/b", false);
        QVERIFY(second);
        QCOMPARE(workAreaOf(frame)->currentDockable(), tabOf(frame, first));
        QCOMPARE(frame.currentView(), second);
        QCOMPARE(frame.windowTitle(), second->getLongTitleName());
        QVERIFY(!dockFilled(frame, "mqmd"));
        QVERIFY(statusShows(frame, "tabs/b"));

        // The focus in the front tab's table makes it current again, with its selection in the docks.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        first->getTable()->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(frame.currentView(), first);
        QCOMPARE(frame.windowTitle(), first->getLongTitleName());
        QVERIFY(dockFilled(frame, "mqmd"));
        QVERIFY(statusShows(frame, "tabs/a"));

        // Switching tabs moves the current view with the tab in front, the follow tick with it.
        second->setFollowTable(false);
        workAreaOf(frame)->setCurrentDockable(tabOf(frame, second));
        QCOMPARE(frame.currentView(), second);
        QCOMPARE(frame.windowTitle(), second->getLongTitleName());
        QVERIFY(!dockFilled(frame, "mqmd"));
        QVERIFY(!frame.actionFor("FollowTable")->isChecked());
        workAreaOf(frame)->setCurrentDockable(tabOf(frame, first));
        QCOMPARE(frame.currentView(), first);
        QVERIFY(frame.actionFor("FollowTable")->isChecked());

        // Closing the tab in front of two leaves the other one current with the commands on.
        QObject source;
        frame.actionPerformed(ActionEvent(&source, "CloseTopic"));
        QCOMPARE(workAreaOf(frame)->count(), 1);
        QCOMPARE(frame.currentView(), second);
        QCOMPARE(frame.windowTitle(), second->getLongTitleName());
        QVERIFY(frame.actionFor("CloseTopic")->isEnabled());
        QVERIFY(!frame.isBackgroundInstalled());

        // Closing the last one returns the window to its empty state.
        frame.actionPerformed(ActionEvent(&source, "CloseTopic"));
        QCOMPARE(workAreaOf(frame)->count(), 0);
        QVERIFY(!frame.currentView());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvex"));
        QVERIFY(!frame.actionFor("CloseTopic")->isEnabled());
        QVERIFY(!frame.actionFor("AddFavorite")->isEnabled());
        QVERIFY(!dockFilled(frame, "status"));
        QVERIFY(!dockFilled(frame, "mqmd"));
        QVERIFY(frame.isBackgroundInstalled());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A tab that connects while another is current leaves the shared status dock to the current one.
    void statusDockStaysWithCurrentTabWhileAnotherConnects() {
        MainTableFrame frame;
        MyJPanel* first = open(frame, "status-a", "status/a", true);
        QVERIFY(first);
        auto profile = testProfile(broker.plainPort(), 4, "status-b");
        frame.openTopic(*profile, OpenTopicAttributes("status/b", profile->brkrProfileName, 0, 0, false), false, false);
        auto* second = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(second && second != first);
        // Back to the first tab before the second one's connection has answered.
        workAreaOf(frame)->setCurrentDockable(tabOf(frame, second));
        workAreaOf(frame)->setCurrentDockable(tabOf(frame, first));
        QCOMPARE(frame.currentView(), first);
        QVERIFY(second->getITA().getClientId().isEmpty());
        QVERIFY(QTest::qWaitFor([second] { return !second->getITA().getClientId().isEmpty(); }, 5000));
        QTest::qWait(50);
        QVERIFY(statusShows(frame, "status/a"));
        QVERIFY(!statusShows(frame, "status/b"));
        workAreaOf(frame)->setCurrentDockable(tabOf(frame, second));
        QVERIFY(statusShows(frame, "status/b"));
    }

    // The same topic of the same profile twice: two tabs of one title, each with its own subscription.
    void sameTopicTwiceGivesTwoSubscriptions() {
        MainTableFrame frame;
        MyJPanel* one = open(frame, "twice-1", "twice/t", true);
        auto profile = testProfile(broker.plainPort(), 4, "twice-1");
        profile->appendNumToClientId = true;
        frame.openTopic(*profile, OpenTopicAttributes("twice/t", profile->brkrProfileName, 0, 0, false), false, true);
        auto* two = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(one && two && one != two);
        QTRY_VERIFY(!two->getITA().getClientId().isEmpty());
        QCOMPARE(tabOf(frame, one)->getTitleText(), tabOf(frame, two)->getTitleText());
        QVERIFY(broker.publish({"-t", "twice/t", "-m", "both"}));
        QTRY_COMPARE(one->getModel()->rowCount(), 1);
        QTRY_COMPARE(two->getModel()->rowCount(), 1);
        frame.handleCloseAllTopics();
    }

    // The tab's own close control during a flood: it goes at once, its worker disconnects on its own
    // thread within a second and is deleted when it has ended; the other tab keeps receiving.
    void closedDuringFloodStopsWithoutWaiting() {
        MainTableFrame frame;
        frame.show();
        MyJPanel* other = open(frame, "flood-other", "calm/t", true);
        MyJPanel* flooded = open(frame, "flood-tab", "flood/t", true);
        QVERIFY(other && flooded);
        QPointer<QThread> worker = flooded->getWorkerThread();
        QVERIFY(worker);
        const QString lines = broker.path("flood-lines.txt");
        QVERIFY(writeFloodLines(lines, 50000, 100));
        QProcess pub;
        pub.setStandardInputFile(lines);
        pub.start("mosquitto_pub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", "flood/t", "-l"});
        QVERIFY(pub.waitForStarted());
        QTRY_VERIFY(flooded->getModel()->rowCount() > 0);

        QPointer<MyJPanel> guard(flooded);
        QElapsedTimer closing;
        closing.start();
        tabOf(frame, flooded)->setVisible(false);
        QVERIFY2(closing.elapsed() < tolvex::test::timeLimitMs(100), qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(frame.currentView(), other);
        QVERIFY(broker.waitForLog("Client flood-tab disconnected", 1000));
        QTRY_VERIFY(worker.isNull());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(broker.publish({"-t", "calm/t", "-m", "still here"}));
        QTRY_COMPARE(other->getModel()->rowCount(), 1);
        if (!pub.waitForFinished(20000))
            pub.kill();
        frame.handleCloseAllTopics();
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameTabsBrokerTest)
#include "MainTableFrameTabsBrokerTest.moc"
