/*
 * Runs a topic worker against a live Mosquitto broker, sends the main window the Exit command and
 * looks at the outcome from three sides: the recorded exit status, the broker's log and a second
 * client on the will topic. The recording end handler has to be in place before Exit is sent, so
 * that the test can go on afterwards.
 */
#include <QElapsedTimer>
#include <QThread>

#include "support/MosquittoFixture.h"
#include "support/PahoReceiver.h"
#include "support/RecordingViews.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include "app/MainTableFrame.h"
#include "app/ProgramExit.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"

using namespace tolvex::test;

// Exit while a topic's worker is subscribed: the worker disconnects normally within the bounded wait
// (no last will reaches anyone), nothing running is deleted, and the exit status is 0.
class MainTableFrameExitBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void exitDisconnectsTheWorkerCleanly() {
        QList<int> statuses;
        ProgramExit::setEndHandlerForTests([&statuses](int status) { statuses << status; });
        PahoReceiver willWatcher(broker.plainPort(), "will-watcher");
        QVERIFY(willWatcher.subscribe("exit/will"));

        auto profile = testProfile(broker.plainPort(), 5, "exit-worker");
        profile->topicStringLWT = QStringLiteral("exit/will");
        profile->messageLWT = QStringLiteral("gone");
        RecordingTopicView view;
        RecordingListener subscribed;
        auto* worker =
            new MQTTv5BrowseTopicMessages(profile, OpenTopicAttributes("exit/#", profile->brkrProfileName, 0, 1, false),
                                          LanguageBundle::load(LanguageBundle::MAIN), &view, nullptr, &subscribed);
        worker->start();
        QTRY_COMPARE_WITH_TIMEOUT(subscribed.commands, QStringList{"WMQActionDone"}, 5000);

        {
            // The worker was started on its own and never handed to this window, so Exit has to
            // reach it without the help of a tab.
            MainTableFrame frame;
            QObject source;
            QElapsedTimer timer;
            timer.start();
            frame.actionPerformed(ActionEvent(&source, "Exit"));
            QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(2500), qPrintable(QString::number(timer.elapsed())));
        }
        QCOMPARE(statuses, QList<int>{0});
        QVERIFY(worker->isFinished());
        QVERIFY(broker.waitForLog("Client exit-worker disconnected."));
        // A will would arrive with some delay; checked at once, the empty list would prove
        // nothing.
        QTest::qWait(300);
        QVERIFY(willWatcher.messages().isEmpty());
        delete worker;
        // The recording handler refers to the local list, so it must not outlive this function.
        ProgramExit::setEndHandlerForTests({});
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameExitBrokerTest)
#include "MainTableFrameExitBrokerTest.moc"
