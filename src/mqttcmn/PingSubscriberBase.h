#pragma once

#include "mqtt/GuiCounter.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MQTTPingSubscriber.h"
#include "mqtt/MqttTimings.h"
#include "mqtt/PingView.h"
#include "mqttcmn/PingPublisherBase.h"
#include "mqttcmn/ToolSubscriptionBase.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>

// The subscriber of a ping run, the same for both protocol forms (Publisher is the twin of the same
// form). Each test subscribes to its own topic and starts a publisher there; only live messages on
// the current test's topic that arrive after its first publish count, so a retained message or a
// late message of an earlier test never enters a count. A test that sees no message for
// MqttTimings::pingTestIdleMs() once its publisher publishes is given up with one box, and the run
// ends; so does a run whose publisher failed or could not connect (the publisher shows why).
// Threads: run() on the worker's thread; messageArrived on the client's thread; setStop on any.
template <typename Handler, typename Publisher>
class PingSubscriberBase : public ToolSubscriptionBase<Handler>, public MQTTPingSubscriber {
public:
    PingSubscriberBase(MQTTHandler::ProfilePtr bpo, PingRequest request, LanguageBundle::Ptr labels, QObject* boxParent,
                       PingView* view)
        : ToolSubscriptionBase<Handler>(std::move(bpo), std::move(labels), boxParent), request_(std::move(request)),
          view_(view), viewGuard_(view ? view->pingObject() : nullptr), received_(viewGuard_, [view](qint64 total) {
              if (view)
                  view->pingMsgCount(total);
          }) {}

    void start(QThread::Priority priority = QThread::InheritPriority) override { QThread::start(priority); }
    void setStop() override { this->requestStop(); }
    void interrupt() override { this->runningFlag().wake(); }
    double getConnectionTime() const override { return connectionTime.load(); }
    double getDisconnectTime() const override { return disconnectTime.load(); }
    double getOneMsgTime() const override { return testTimes_[0].load(); }
    double getTenMsgsTime() const override { return testTimes_[1].load(); }
    double getHundredMsgsTime() const override { return testTimes_[2].load(); }
    double getThousandMsgsTime() const override { return testTimes_[3].load(); }
    double getTenThousandMsgsTime() const override { return testTimes_[4].load(); }
    double getHundredThousandMsgsTime() const override { return testTimes_[5].load(); }
    qint64 totalReceived() const { return received_.total(); }

    void run() override {
        try {
            const qint64 t0 = PingStart::now();
            if (this->doConnect(*this)) {
                connectionTime.store(seconds(PingStart::now() - t0));
                report("ConnectionTime", connectionTime.load());
                for (int i = 0; i < PingTests::COUNT && this->isRunning(); ++i)
                    if (request_.selectedTests[size_t(i)])
                        doSubscribe(i);
            } else if (!this->stopRequested()) {
                this->failOnce(this->labels->getString(QStringLiteral("popup.cannotconnecttobrkr")));
            }
        } catch (const std::exception& e) {
            this->failOnce(QString::fromStdString(e.what()));
        }
        dropPublisher();
        const bool connected = this->isConnected();
        const qint64 t1 = PingStart::now();
        this->disconnectAndLog(this->className() + QStringLiteral(": "));
        if (connected && !this->isConnected()) {
            disconnectTime.store(seconds(PingStart::now() - t1));
            report("DisconnectTime", disconnectTime.load());
        }
    }

protected:
    QList<std::pair<QString, int>> subscriptions() const override { return {}; }
    void ended(bool) override {}

    void onStopRequested() override {
        ToolSubscriptionBase<Handler>::onStopRequested();
        const std::lock_guard<std::mutex> lock(testMutex_);
        if (mpp)
            mpp->setStop();
    }

    void messageArrived(const mqtt::const_message_ptr& message) override {
        if (message->is_retained())
            return;
        const char* command = nullptr;
        double time = 0;
        {
            const std::lock_guard<std::mutex> lock(testMutex_);
            if (testDone_ || !testStart_ || testStart_->ns.load() == 0 || message->get_topic() != currentTopic_)
                return;
            received_.add();
            if (++incomingMsgCount == msgCount) {
                time = seconds(PingStart::now() - testStart_->ns.load());
                testTimes_[size_t(currentTest_)].store(time);
                command = PingTests::all()[size_t(currentTest_)].command;
                testDone_ = true;
            }
        }
        if (command) {
            report(command, time);
            this->runningFlag().wake();
        }
    }

private:
    static double seconds(qint64 ns) { return double(ns) / 1e9; }

    void report(const char* command, double time) {
        if (view_)
            GuiThreadCall::post(viewGuard_,
                                [v = view_, command, time] { v->pingTimeMeasured(QLatin1String(command), time); });
    }

    // One test: its own topic, its own publisher; returns when its last message arrived, on a stop or
    // a failure.
    void doSubscribe(int index) {
        const PingTests::Test& test = PingTests::all()[size_t(index)];
        Logger::log(this->className() + QStringLiteral(": count=") + QString::number(test.count));
        OpenTopicAttributes testOta = request_.ota;
        testOta.setTopicString(PingTests::topicFor(request_.ota.getTopicString(), test.count));
        auto started = std::make_shared<PingStart>();
        {
            const std::lock_guard<std::mutex> lock(testMutex_);
            currentTest_ = index;
            currentTopic_ = testOta.getTopicString().toStdString();
            msgCount = test.count;
            incomingMsgCount = 0;
            testStart_ = started;
            testDone_ = false;
        }
        const auto token = this->getClient()->subscribe(currentTopic_, testOta.getQoS());
        this->waitFor(token);
        this->checkGranted(token, testOta.getTopicString());
        {
            const std::lock_guard<std::mutex> lock(testMutex_);
            if (!this->isRunning())
                return;
            mpp = std::make_unique<Publisher>(this->bpo, testOta, test.count, request_.requiredMsgSize, this->labels,
                                              this->parent.data(), started, this->getClientId());
            mpp->start();
        }
        waitForTest();
        dropPublisher();
    }

    void waitForTest() {
        qint64 seen = -1;
        qint64 quietSince = PingStart::now();
        while (this->runningFlag().sleep(MqttTimings::PING_POLL_MS)) {
            qint64 count = 0;
            bool publishing = false;
            {
                const std::lock_guard<std::mutex> lock(testMutex_);
                if (testDone_)
                    return;
                count = incomingMsgCount;
                publishing = testStart_->ns.load() != 0;
                if (mpp && mpp->isFinished() && (!publishing || mpp->hasFailed())) {
                    // The publisher could not connect or failed (its box is shown): the run ends.
                    this->runningFlag().clear();
                    return;
                }
            }
            const qint64 now = PingStart::now();
            if (!publishing) {
                quietSince = now; // the publisher's connect has its own time limit
            } else if (count != seen) {
                seen = count;
                quietSince = now;
            } else if (now - quietSince > qint64(MqttTimings::pingTestIdleMs()) * 1000000) {
                this->failOnce(this->labels->format(QStringLiteral("popup.pingtesttimeout"),
                                                    {QString::number(msgCount), QString::number(count),
                                                     QString::number(MqttTimings::pingTestIdleMs() / 1000)}));
                return;
            }
        }
    }

    // Stops the test's publisher and waits for it (its waits are bounded); later arrivals count nothing.
    void dropPublisher() {
        std::unique_ptr<Publisher> done;
        {
            const std::lock_guard<std::mutex> lock(testMutex_);
            testDone_ = true;
            currentTopic_.clear();
            done = std::move(mpp);
        }
        if (done)
            done->setStop();
        done.reset();
    }

    PingRequest request_;
    PingView* view_;
    GuiThreadCall::Guard viewGuard_;
    GuiCounter received_;
    std::atomic<double> connectionTime{0};
    std::atomic<double> disconnectTime{0};
    std::array<std::atomic<double>, PingTests::COUNT> testTimes_{};

    // The current test, shared with the client's thread.
    std::mutex testMutex_;
    int currentTest_ = 0;
    std::string currentTopic_;
    int msgCount = 0;
    int incomingMsgCount = 0;
    std::shared_ptr<PingStart> testStart_;
    bool testDone_ = true;
    std::unique_ptr<Publisher> mpp;
};
