#include "support/TestMain.h"

#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "mqttv5/MQTTv5DiscoverTopics.h"
#include "mqttv5/MQTTv5ForwardTopicMessages.h"
#include "support/RecordingListener.h"
#include "support/SilentPeer.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/PromptForPasswordDialog.h"

#include <QElapsedTimer>
#include <QScopeGuard>

using namespace tolvex::test;

// Stopping and deleting workers from the GUI thread at any moment, with the real password prompt: a
// worker waiting for the prompt is freed at once and the prompt closes; nothing deadlocks.
class WorkerStopGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    std::unique_ptr<SilentPeer> silent_; // a fresh one per test

    static PromptForPasswordDialog* openPrompt() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<PromptForPasswordDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    std::shared_ptr<BrokerProfileObject> prompting(const QString& id) {
        auto p = testProfile(silent_->port(), 5, id);
        p->promptForPassword = true;
        p->brkrProfileName = "Stop " + id;
        return p;
    }

    static qint64 timed(const std::function<void()>& step) {
        QElapsedTimer t;
        t.start();
        step();
        return t.elapsed();
    }

private slots:
    void init() {
        silent_ = std::make_unique<SilentPeer>();
        QVERIFY(silent_->isListening());
        GuiStandardBoxes::install();
    }
    void cleanup() {
        GuiStandardBoxes::uninstall();
        QTRY_VERIFY(!openPrompt());
    }

    // Deleted without being asked to stop first: the destructor cancels the prompt and returns at once;
    // the end event still reaches the listener, on the GUI thread.
    void deletingABulkWorkerWhileItPrompts() {
        RecordingListener done;
        auto* forward = new MQTTv5ForwardTopicMessages(
            prompting("forward"), "stop/forward",
            {std::make_shared<MyMqttMessage>("a", "never", 1, false, 0, false, "UTC", QDateTime::currentDateTimeUtc())},
            labels, nullptr);
        forward->setCallBackListener(&done);
        forward->start();
        QTRY_VERIFY(openPrompt());
        const qint64 took = timed([&] { delete forward; });
        QVERIFY2(took < tolvex::test::timeLimitMs(1000), qPrintable(QString::number(took)));
        QTRY_VERIFY(!openPrompt());
        QTRY_COMPARE(done.commands, QStringList{"MQForwardMessages"});
        QVERIFY(done.allOnGuiThread());
        QVERIFY(!silent_->hasPendingConnection()); // nothing was sent
    }

    void stoppingASubscriptionWhileItPrompts() {
        auto* browse = new MQTTv3BrowseTopicMessages(prompting("browse"), OpenTopicAttributes("#", "", 0, 0, false),
                                                     labels, nullptr, nullptr, nullptr);
        const auto remove = qScopeGuard([browse] { delete browse; });
        browse->start();
        QTRY_VERIFY(openPrompt());
        browse->stopPlease();
        QVERIFY(browse->wait(1000));
        QTRY_VERIFY(!openPrompt());
    }

    // The exit: every worker is stopped (one prompting, one stuck in a connect, one idle and never
    // started) and waited for within one total deadline.
    void exitStopsEveryWorkerWithinItsDeadline() {
        auto* browse = new MQTTv3BrowseTopicMessages(
            prompting("exit-prompt"), OpenTopicAttributes("#", "", 0, 0, false), labels, nullptr, nullptr, nullptr);
        auto slow = testProfile(silent_->port(), 5, "exit-connect");
        slow->timeout = 30;
        auto* discover = new MQTTv5DiscoverTopics(slow, OpenTopicAttributes("#", "", 0, 0, false), labels, nullptr);
        auto* idle = new MQTTv5DiscoverTopics(slow, OpenTopicAttributes("#", "", 0, 0, false), labels, nullptr);
        const auto remove = qScopeGuard([&] {
            delete browse;
            delete discover;
            delete idle;
        });
        browse->start();
        discover->start();
        QTRY_VERIFY(openPrompt());
        QTRY_VERIFY(silent_->hasPendingConnection());
        bool allEnded = false;
        const qint64 took = timed([&] { allEnded = MQTTHandler::stopAllAndWait(std::chrono::milliseconds(2000)); });
        QVERIFY(allEnded);
        QVERIFY2(took < tolvex::test::timeLimitMs(1500), qPrintable(QString::number(took)));
        QVERIFY(browse->isFinished());
        QVERIFY(discover->isFinished());
        QTRY_VERIFY(!openPrompt());
    }

    // The exit call returns at its deadline even when a worker has not ended by then.
    void exitWaitIsBounded() {
        auto p = testProfile(silent_->port(), 5, "exit-bounded");
        auto* discover = new MQTTv5DiscoverTopics(p, OpenTopicAttributes("#", "", 0, 0, false), labels, nullptr);
        const auto remove = qScopeGuard([&] { delete discover; });
        discover->start();
        QTRY_VERIFY(silent_->hasPendingConnection());
        // A deadline shorter than the worker's check interval.
        const qint64 took = timed([] { MQTTHandler::stopAllAndWait(std::chrono::milliseconds(1)); });
        QVERIFY2(took < tolvex::test::timeLimitMs(500), qPrintable(QString::number(took)));
        QVERIFY(discover->wait(2000));
    }
};

TOLVEX_TEST_MAIN_GUI(WorkerStopGuiTest)
#include "WorkerStopGuiTest.moc"
