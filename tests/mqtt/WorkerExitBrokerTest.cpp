/*
 * Runs two subscribed workers, one per protocol version, against a live mosquitto broker and ends
 * both with a single static call. A separate receiver watches the will topics from before the
 * workers start, so a will published at the stop would be seen. Both workers report to one shared
 * listener, and its two entries are the signal that the stop may begin.
 */
#include "support/TestMain.h"

#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"
#include "support/MosquittoFixture.h"
#include "support/PahoReceiver.h"
#include "support/RecordingViews.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include <QElapsedTimer>

using namespace tolvex::test;

// The exit's one call stops subscribed workers of both protocol forms within its deadline, and each
// ends with a normal disconnect: the broker sends no last will.
class WorkerExitBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void exitDisconnectsNormally() {
        PahoReceiver wills(broker.plainPort(), "exit-wills");
        QVERIFY(wills.subscribe("exit/will/#"));
        // The workers hold raw pointers to the view and the listener, so both are declared before
        // the vector and destroyed after it.
        RecordingTopicView view;
        RecordingListener subscribed;
        std::vector<std::unique_ptr<MQTTHandler>> workers;
        for (int version : {4, 5}) {
            auto p = testProfile(broker.plainPort(), version, QStringLiteral("exit-%1").arg(version));
            p->topicStringLWT = QStringLiteral("exit/will/%1").arg(version);
            p->messageLWT = QStringLiteral("gone");
            const OpenTopicAttributes ota("exit/data", "", 0, 0, false);
            if (version == 4)
                workers.push_back(
                    std::make_unique<MQTTv3BrowseTopicMessages>(p, ota, labels, &view, nullptr, &subscribed));
            else
                workers.push_back(
                    std::make_unique<MQTTv5BrowseTopicMessages>(p, ota, labels, &view, nullptr, &subscribed));
            workers.back()->start();
        }
        QTRY_COMPARE_WITH_TIMEOUT(subscribed.commands.size(), 2, 10000);
        QVERIFY(subscribed.onGuiThread);

        QElapsedTimer took;
        took.start();
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(2000)));
        QVERIFY2(took.elapsed() < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(took.elapsed())));
        for (const auto& worker : workers)
            QVERIFY(worker->isFinished());
        // A will would arrive asynchronously, so an empty list straight after the stop would prove
        // nothing; the pause gives it time to come.
        QTest::qWait(500);
        QVERIFY(wills.messages().isEmpty());
    }
};

TOLVEX_TEST_MAIN_CORE(WorkerExitBrokerTest)
#include "WorkerExitBrokerTest.moc"
