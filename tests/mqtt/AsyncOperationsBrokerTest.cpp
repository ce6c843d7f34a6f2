/*
 * Runs publish, broker test and retained deletion in their asynchronous form, for protocol
 * versions 3.1.1 and 5, against a real broker and against peers that stay silent. A test starts a
 * worker through start(), lets the event loop run until the sink has received the outcome, and
 * then checks its kind, its text and the thread it came on. Message boxes are recorded instead of
 * shown, so their texts can be checked too. The broker is started once and shared by the tests,
 * which is why they use topics of their own or clear what they leave retained.
 */
#include "support/TestMain.h"

#include "mqttv3/MQTTv3DeleteRetainedMessage.h"
#include "mqttv3/MQTTv3NewTopicMessage.h"
#include "mqttv3/MQTTv3TestBrkr.h"
#include "mqttv5/MQTTv5DeleteRetainedMessage.h"
#include "mqttv5/MQTTv5NewTopicMessage.h"
#include "mqttv5/MQTTv5TestBrkr.h"
#include "support/MosquittoFixture.h"
#include "support/MqttPacketCapture.h"
#include "support/RecordingBoxes.h"
#include "support/SilentPeer.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"
#include "utils/handlers/Logger.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace tolvex::test;

namespace {

// Keeps every outcome it is given and the thread it arrived on.
class OutcomeSink : public QObject {
public:
    // The function keeps a pointer to this sink, so the sink has to live as long as an outcome can
    // still arrive. The tests also pass it as the receiver.
    MqttOutcome::Callback callback() {
        return [this](const MqttOutcome& outcome) {
            outcomes << outcome;
            threads << QThread::currentThread();
        };
    }
    // Also true when nothing has arrived, so the number of outcomes has to be checked first.
    bool allOnGuiThread() const {
        for (QThread* t : threads)
            if (t != QCoreApplication::instance()->thread())
                return false;
        return true;
    }
    QList<MqttOutcome> outcomes;
    QList<QThread*> threads;
};

// Measures how long the GUI thread went without running a 10 ms timer.
class GuiPulse {
public:
    // Must be created on the GUI thread, because the timer ticks on the thread that owns it. The
    // first gap counts from here, so a block before the first tick is measured as well.
    GuiPulse() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            // restart() returns the milliseconds since the last tick and starts counting anew.
            // Ticks at 10, 20 and 300 ms give a longest gap of 280. A block counts once the next
            // tick has run.
            longestGap = std::max(longestGap, sinceTick.restart());
            ++ticks;
        });
        sinceTick.start();
        timer.start();
    }
    QTimer timer;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    int ticks = 0;
};

} // namespace

// The asynchronous single-message operations: publish, broker test and retained deletion run on the
// worker's own thread, their one outcome arrives on the GUI thread, and the worker deletes itself.
class AsyncOperationsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // Starts one operation and gives the worker, which deletes itself when it has ended.
    QPointer<QObject> start(const QString& kind, int version, std::shared_ptr<BrokerProfileObject> p, QObject* receiver,
                            MqttOutcome::Callback done, const QString& topic = "async/t") {
        // Kept apart from the typed pointers below, because the deletion at the end and the
        // returned QPointer need the worker as a QObject.
        MQTTHandler* worker = nullptr;
        bool started = false;
        if (kind == "publish") {
            MessageHeaderAndPropertyOnly header(QString("UTC"));
            // QoS 1 makes the publish wait for the broker's acknowledgement, which the test with
            // an unanswered publish relies on. The retained flag lets a later subscription read
            // the message back.
            header.setQoS(1);
            header.setRetained(true);
            // The cast gives both branches the same type, which the conditional operator needs.
            MQTTNewTopicMessage* w =
                version == 5 ? static_cast<MQTTNewTopicMessage*>(new MQTTv5NewTopicMessage(p, labels, nullptr))
                             : new MQTTv3NewTopicMessage(p, labels, nullptr);
            // The publish call belongs to one base class and the QObject side to another, so this
            // is a cast across the object's bases and has to be dynamic.
            worker = dynamic_cast<MQTTHandler*>(w);
            started = w->insertMessageAsync(OpenTopicAttributes(topic, "", 0, 0, false), header, "kept payload",
                                            receiver, std::move(done));
        } else if (kind == "test") {
            if (version == 5) {
                auto* w = new MQTTv5TestBrkr(p, labels, nullptr);
                worker = w;
                started = w->testBrokerAsync(receiver, std::move(done));
            } else {
                auto* w = new MQTTv3TestBrkr(p, labels, nullptr);
                worker = w;
                started = w->testBrokerAsync(receiver, std::move(done));
            }
        } else {
            MQTTDeleteRetainedMessage* w =
                version == 5
                    ? static_cast<MQTTDeleteRetainedMessage*>(new MQTTv5DeleteRetainedMessage(p, labels, nullptr))
                    : new MQTTv3DeleteRetainedMessage(p, labels, nullptr);
            worker = dynamic_cast<MQTTHandler*>(w);
            started = w->deleteRetainedMessagesAsync({topic}, receiver, std::move(done));
        }
        // A worker that did not start has no run at whose end it could delete itself, so it is
        // deleted here and the caller gets a null pointer.
        if (!started)
            delete worker;
        // The QPointer becomes null when the worker is deleted, and the tests wait for that to see
        // that it has gone.
        return started ? QPointer<QObject>(worker) : QPointer<QObject>();
    }

    QStringList retainedPayloads(const QString& topic) {
        QByteArray out;
        // Asks for retained messages only and stops after one second, so an empty result means
        // that nothing is retained on the topic. Topic and payload are printed on one line with a
        // space between them.
        broker.subscribe({"-t", topic, "--retained-only", "-W", "1", "-F", "%t %p"}, &out, 5000);
        QStringList payloads;
        // For the topic async/5/kept the line "async/5/kept kept payload" gives "kept payload".
        // Lines that do not begin with the topic are left out.
        for (const QString& line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts))
            if (line.startsWith(topic + u' '))
                payloads << line.mid(topic.size() + 1);
        return payloads;
    }

private slots:
    // Qt Test runs this first. If the broker does not start, the other tests are not run, and the
    // message gives the reason.
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    // A peer that takes the connection and never answers: the GUI keeps running its 10 ms timer, and
    // each operation reports its failure once, on the GUI thread.
    void silentPeerNeverHoldsUpTheGui() {
        SilentPeer silent;
        QVERIFY(silent.isListening());
        RecordingBoxes boxes;
        OutcomeSink sink;
        // Created before the first worker, so that time lost in the start calls counts as well.
        GuiPulse pulse;
        QList<QPointer<QObject>> workers;
        QElapsedTimer startCalls;
        startCalls.start();
        // Three kinds in two versions make six workers running side by side. The number 4 is the
        // protocol level of MQTT 3.1.1.
        for (const QString kind : {"publish", "test", "delete"})
            for (int version : {4, 5}) {
                auto p = testProfile(silent.port(), version, QStringLiteral("silent-%1-%2").arg(kind).arg(version));
                // One second, the same figure that the error text below must name.
                p->timeout = 1;
                workers << start(kind, version, p, &sink, sink.callback());
                QVERIFY(workers.last());
            }
        // Six calls together must stay below the limit, so none of them can be waiting for its
        // one-second timeout.
        QVERIFY2(startCalls.elapsed() < tolvex::test::timeLimitMs(200),
                 qPrintable(QString::number(startCalls.elapsed())));
        // The waiting macro keeps the event loop running, which both the delivery of the outcomes
        // and the 10 ms timer need.
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 6, 15000);
        QVERIFY(sink.allOnGuiThread());
        for (const MqttOutcome& o : sink.outcomes) {
            QVERIFY2(o.kind() == MqttOutcome::TIMED_OUT, qPrintable(o.errorText()));
            QVERIFY(o.errorText().contains("did not answer within 1 seconds"));
        }
        // The outcome can come before the worker has been deleted, so this has to be waited for
        // and not just checked.
        for (const auto& w : workers)
            QTRY_VERIFY(w.isNull());
        QVERIFY2(pulse.longestGap < tolvex::test::timeLimitMs(250), qPrintable(QString::number(pulse.longestGap)));
        // Makes sure that the gap above was really measured: one second at 10 ms allows about 100
        // ticks.
        QVERIFY(pulse.ticks > 50);
        // Leaves time for a second outcome from one of the workers to show up before the count is
        // taken again.
        QTest::qWait(100);
        QCOMPARE(sink.outcomes.size(), 6); // one outcome each
    }

    void versions_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void eachOperationSucceeds_data() { versions_data(); }
    void eachOperationSucceeds() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        OutcomeSink sink;
        // Each version has its own topic, so a message left by one run cannot pass for the result
        // of the other.
        const QString topic = QStringLiteral("async/%1/kept").arg(version);
        auto profile = [&](const QString& id) { return testProfile(broker.plainPort(), version, id); };

        // The order matters: the publish leaves the retained message that the delete step must
        // remove. Each step waits for its outcome, so the broker has handled it before the topic
        // is read.
        QVERIFY(start("publish", version, profile("a-pub"), &sink, sink.callback(), topic));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 1, 10000);
        QCOMPARE(retainedPayloads(topic), QStringList{"kept payload"});

        QVERIFY(start("test", version, profile("a-test"), &sink, sink.callback()));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 2, 10000);

        QVERIFY(start("delete", version, profile("a-del"), &sink, sink.callback(), topic));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 3, 10000);
        QVERIFY(retainedPayloads(topic).isEmpty());

        QVERIFY(sink.allOnGuiThread());
        for (const MqttOutcome& o : sink.outcomes)
            QVERIFY2(o.succeeded(), qPrintable(o.errorText()));
        // Only the broker test says something itself.
        QCOMPARE(boxes.texts(), QStringList{"Successfully connected to the MQTT Broker."});
    }

    // A server that takes the connect but never acknowledges the QoS 1 publish: bounded on the worker too.
    void unansweredPublishTimesOut() {
        MqttPacketCapture silentServer;
        RecordingBoxes boxes;
        OutcomeSink sink;
        auto p = testProfile(silentServer.port(), 5, "a-unanswered");
        p->timeout = 1;
        // start() publishes with QoS 1. With QoS 0 there would be no acknowledgement to wait for
        // and no timeout to see.
        QVERIFY(start("publish", 5, p, &sink, sink.callback()));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 1, 5000);
        QCOMPARE(sink.outcomes[0].kind(), MqttOutcome::TIMED_OUT);
        QCOMPARE(sink.outcomes[0].errorText(), "The MQTT Broker did not answer within 1 seconds.");
    }

    // A failed connect reaches the window as a failure naming the broker and the reason in words; the
    // client library's code stays in the log.
    void connectFailuresNameBrokerAndReason_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // 0: a port nothing listens on, -1: the password listener
        QTest::addColumn<QString>("reason");
        const QString refused = "nothing accepts connections on that port (connection refused)";
        const QString notAllowed = "the broker does not allow this client to connect";
        QTest::newRow("refused, 3.1.1") << 4 << "127.0.0.1" << 0 << refused;
        QTest::newRow("refused, 5") << 5 << "127.0.0.1" << 0 << refused;
        // The ending .invalid is reserved and does not resolve, so the failure comes from the name
        // lookup and not from the port.
        QTest::newRow("unknown host") << 4 << "no-such-host.invalid" << 1883 << "the host name is not known";
        QTest::newRow("anonymous refused, 3.1.1") << 4 << "127.0.0.1" << -1 << notAllowed;
        QTest::newRow("anonymous refused, 5") << 5 << "127.0.0.1" << -1 << notAllowed;
    }
    void connectFailuresNameBrokerAndReason() {
        QFETCH(int, version);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, reason);
        // 0 becomes a free local port and -1 the port of the password listener, while 1883 is used
        // as it is. The real number is kept, because the expected error text names it.
        const quint16 used = port == 0 ? freeLocalPort() : port < 0 ? broker.passwordPort() : quint16(port);
        QTemporaryDir logDir;
        // Set up before the worker starts, so that the failed connect is written to this file.
        Logger::setupLogFile("connect.log", logDir.path(), false, nullptr);
        RecordingBoxes boxes;
        OutcomeSink sink;
        auto p = testProfile(used, version, "a-refused");
        p->hostName = host;
        QVERIFY(start("test", version, p, &sink, sink.callback()));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 1, 10000);
        QCOMPARE(sink.outcomes[0].kind(), MqttOutcome::FAILED);
        // For the unknown host this gives "Cannot connect to the MQTT Broker
        // no-such-host.invalid:1883: the host name is not known."
        const QString expected =
            QStringLiteral("Cannot connect to the MQTT Broker %1:%2: %3.").arg(host).arg(used).arg(reason);
        QCOMPARE(sink.outcomes[0].errorText(), expected);
        // One box: the general text, then the reason.
        QCOMPARE(boxes.texts(), QStringList{"Error: Cannot connect to the MQTT Broker.\n\n" + expected});
        // Closed before it is read, so that the whole text is in the file.
        Logger::closeLogFile();
        QFile log(logDir.filePath("connect.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        // The library's code follows the bracket and is not compared, as the test needs only its
        // presence in the log. On failure the last 2000 bytes of the log are shown.
        QVERIFY2(logged.contains(QStringLiteral("connect to %1:%2 failed: MQTT error [").arg(host).arg(used).toUtf8()),
                 logged.right(2000).constData());
    }

    // A cancelled password prompt and a stop while connecting both end as cancelled, without a box.
    void cancelledOrStoppedEndsAsCancelled() {
        RecordingBoxes boxes; // no answer queued: the prompt is cancelled
        OutcomeSink sink;
        auto prompting = testProfile(broker.passwordPort(), 5, "a-prompt");
        prompting->promptForPassword = true;
        prompting->brkrProfileName = "Async prompt";
        QVERIFY(start("publish", 5, prompting, &sink, sink.callback()));
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 1, 10000);
        QCOMPARE(sink.outcomes[0].kind(), MqttOutcome::CANCELLED);

        SilentPeer silent;
        const QPointer<QObject> worker =
            start("delete", 4, testProfile(silent.port(), 4, "a-stop"), &sink, sink.callback());
        // Waits until the connection has reached the peer. A stop requested earlier could hit a
        // worker that is not connecting yet, which would be a different case.
        QTRY_VERIFY(silent.hasPendingConnection());
        QElapsedTimer sinceStop;
        sinceStop.start();
        // Called from the GUI thread while the worker is connecting on its own thread. The outcome
        // must follow shortly and be CANCELLED, which tells it from a connect that ran into its
        // time limit.
        qobject_cast<MQTTHandler*>(worker.data())->requestStop();
        QTRY_COMPARE_WITH_TIMEOUT(sink.outcomes.size(), 2, 3000);
        QVERIFY2(sinceStop.elapsed() < tolvex::test::timeLimitMs(1000),
                 qPrintable(QString::number(sinceStop.elapsed())));
        QCOMPARE(sink.outcomes[1].kind(), MqttOutcome::CANCELLED);
        QVERIFY(boxes.texts().isEmpty());
        QTRY_VERIFY(worker.isNull());
    }

    // A window closed before the outcome gets nothing; the worker still ends and deletes itself.
    void closedReceiverGetsNothing() {
        RecordingBoxes boxes;
        // Counted in a local variable and not in a sink, because the receiver itself is deleted
        // before the outcome.
        int calls = 0;
        auto* receiver = new QObject;
        const QPointer<QObject> worker = start(
            "publish", 5, testProfile(broker.plainPort(), 5, "a-closed"), receiver,
            [&calls](const MqttOutcome&) { ++calls; }, "async/closed");
        QVERIFY(worker);
        // The event loop has not run since the start, so no outcome can have been delivered to the
        // receiver yet.
        delete receiver;
        QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000);
        // A call still waiting in the event queue would arrive in this time and be counted.
        QTest::qWait(50);
        QCOMPARE(calls, 0);
        // The publish was carried out although nobody was left to hear of it.
        QCOMPARE(retainedPayloads("async/closed"), QStringList{"kept payload"});
        // An empty retained message removes the one kept on this topic, so the shared broker is
        // left without it.
        QVERIFY(broker.publish({"-t", "async/closed", "-n", "-r"}));
    }
};

TOLVEX_TEST_MAIN_CORE(AsyncOperationsBrokerTest)
#include "AsyncOperationsBrokerTest.moc"
