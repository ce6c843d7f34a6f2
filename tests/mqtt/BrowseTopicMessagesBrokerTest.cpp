/*
 * Runs the subscription workers for MQTT 3.1.1 and 5 against a local mosquitto broker and checks
 * what they hand to the view, the listener and the message boxes. A test builds a profile, gets a
 * worker from makeWorker, starts it and polls the recording objects, because the worker delivers
 * while the test goes on. The broker is shared by the whole class, so tests and data rows use
 * their own topics and client ids to keep retained messages and sessions apart. The reconnect
 * delay is shared too: initTestCase shortens it, and the one test that changes it puts it back.
 */
#include "support/TestMain.h"

#include "mqtt/MqttTimings.h"
#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingViews.h"
#include "support/SilentPeer.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include <QScopeGuard>

using namespace tolvex::test;

// A topic tab's subscription worker against the real broker, messages sent by mosquitto_pub.
class BrowseTopicMessagesBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // The locale is fixed to English because the box texts are compared with English strings,
    // whatever language the system has.
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // Stops the worker and waits for its end before it is deleted, also when a check failed early.
    struct StopFirst {
        // stopPlease belongs to MQTTBrowseTopicMessages, while wait and the ownership go through
        // MQTTHandler, hence the cast. Its result is used unchecked, so a Worker may hold nothing
        // but a browse worker. Tests that end with stop() reach stopPlease a second time here, so
        // it has to tolerate a worker that has already finished.
        void operator()(MQTTHandler* w) const {
            dynamic_cast<MQTTBrowseTopicMessages*>(w)->stopPlease();
            w->wait(10000);
            delete w;
        }
    };
    using Worker = std::unique_ptr<MQTTHandler, StopFirst>;

    // Versions 3 and 4 get the v3 class, all other values the v5 class. View and listener are
    // passed as plain pointers: declare them before the worker in a test, so that the worker is
    // stopped and deleted first when the scope ends.
    static Worker makeWorker(int version, MQTTHandler::ProfilePtr p, const OpenTopicAttributes& ota,
                             LanguageBundle::Ptr labels, TopicMessageView* view, ActionListener* listener) {
        if (version == 3 || version == 4)
            return Worker(new MQTTv3BrowseTopicMessages(p, ota, labels, view, nullptr, listener));
        return Worker(new MQTTv5BrowseTopicMessages(p, ota, labels, view, nullptr, listener));
    }

    // Gives access to start, stopPlease and getITA. The pointer is only borrowed, the Worker stays
    // the owner.
    static MQTTBrowseTopicMessages* browse(MQTTHandler* w) { return dynamic_cast<MQTTBrowseTopicMessages*>(w); }

    // A failed QVERIFY returns from this helper only. The test is marked as failed, but its
    // remaining lines still run.
    static void stop(MQTTHandler* w) {
        browse(w)->stopPlease();
        QVERIFY(w->wait(5000));
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        // Keeps reconnectAfterBrokerRestart short. lossSeenTwiceReconnectsOnce restores this same
        // 200, so change both together.
        MqttTimings::setReconnectDelayMsForTests(200);
    }

    void retainedAndNewMessages_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void retainedAndNewMessages() {
        QFETCH(int, version);
        const QString base = QStringLiteral("browse/%1/").arg(version);
        // Sent with -r before the worker exists: the broker stores it and delivers it on
        // subscribing, which is why it must be the first record and carry the retained flag. It
        // stays in the broker after the test, so the version in the topic keeps it out of the
        // other row.
        QVERIFY(broker.publish({"-t", base + "kept", "-m", "retained one", "-r", "-q", "1"}));
        RecordingBoxes boxes;
        RecordingTopicView view;
        RecordingListener listener;
        auto p = testProfile(broker.plainPort(), version, QStringLiteral("browse-%1").arg(version));
        p->cleanSession = false;
        // The 2 is the subscription's QoS, read back below through getQoS. It does not raise the
        // QoS of a message: "kept" is published with 1 and arrives with 1.
        auto worker = makeWorker(version, p, OpenTopicAttributes(base + "#", p->brkrProfileName, 0, 2, false), labels,
                                 &view, &listener);
        browse(worker.get())->start();
        // The publishes below must wait for this. They are not retained, so one sent before the
        // subscription stands would not reach the view.
        QTRY_COMPARE_WITH_TIMEOUT(listener.commands, QStringList{"WMQActionDone"}, 5000);
        QCOMPARE(listener.ids, QList<int>{1001});
        QVERIFY(listener.onGuiThread);
        const InquireTopicAtrributes& ita = browse(worker.get())->getITA();
        QCOMPARE(ita.getCleanSession(), QString("No"));
        QCOMPARE(ita.getClientId(), p->clientId);
        QCOMPARE(ita.getMqttVersion(), QString(version == 4 ? "3.1.1" : "5.0"));
        QCOMPARE(ita.getQoS(), QString("2"));
        QCOMPARE(ita.getTimeout(), QString("5"));
        QCOMPARE(ita.getTopicString(), base + "#");
        QCOMPARE(ita.getURL(), QString("tcp://127.0.0.1:%1").arg(broker.plainPort()));

        QStringList props;
        // Set on the "new" message alone. The later ones go out without properties, which the
        // check on records[3] needs.
        if (version == 5)
            props = {"-D",    "publish", "content-type",     "application/json",
                     "-D",    "publish", "correlation-data", "req-42",
                     "-D",    "publish", "user-property",    "k",
                     "v",     "-D",      "publish",          "response-topic",
                     "re/ply"};
        QVERIFY(broker.publish(
            QStringList{"-V", version == 5 ? "mqttv5" : "mqttv311", "-t", base + "new", "-m", "{\"a\":1}", "-q", "1"} +
            props));
        QVERIFY(broker.publish({"-t", base + "empty", "-n", "-q", "0"}));    // dropped
        QVERIFY(broker.publish({"-t", base + "emptyq1", "-n", "-q", "1"}));  // taken
        QVERIFY(broker.publish({"-t", base + "one", "-m", "x", "-q", "0"})); // taken
        // Five messages were published and four are expected: kept, new, emptyq1 and one, at
        // indexes 0 to 3. The empty message with QoS 0 is left out, while the equally empty one
        // with QoS 1 counts.
        QTRY_COMPARE_WITH_TIMEOUT(view.records.size(), 4, 5000);
        // The wait above ends as soon as the fourth record is there. The pause gives a surplus
        // fifth one time to show up before the size is checked again.
        QTest::qWait(200);
        QCOMPARE(view.records.size(), 4);
        QVERIFY(view.onGuiThread);

        const MyMqttMessage& kept = *view.records[0];
        QCOMPARE(kept.getTopicString(), base + "kept");
        QCOMPARE(kept.getPayload(), QByteArray("retained one"));
        QVERIFY(kept.isRetained());
        QCOMPARE(kept.getQoS(), 1);
        // Only messages with QoS 1 or 2 carry a packet id in MQTT, so this check suits "kept" but
        // would not suit "one".
        QVERIFY(kept.getId() > 0);
        QVERIFY(!kept.isDuplicate());

        const MyMqttMessage& fresh = *view.records[1];
        QCOMPARE(fresh.getTopicString(), base + "new");
        QVERIFY(!fresh.isRetained());
        // {"a":1} is 7 bytes long.
        QCOMPARE(fresh.getDataLength(), 7);
        QCOMPARE(fresh.getReceivedTime().size(), 12);
        if (version == 5) {
            QVERIFY(fresh.getProperties());
            QCOMPARE(fresh.getProperties()->getContentType().value_or(""), QString("application/json"));
            QCOMPARE(fresh.getProperties()->getCorrelationData().value_or(""), QByteArray("req-42"));
            QCOMPARE(fresh.getProperties()->getResponseTopic().value_or(""), QString("re/ply"));
            QCOMPARE(fresh.getProperties()->getUserProperties(), (QList<QPair<QString, QString>>{{"k", "v"}}));
            // MQTT 5: a set, even an empty one, and then the one they all share.
            QCOMPARE(view.records[3]->getProperties(), MyMqttMessage::emptyProperties());
        } else {
            // MQTT 3.1.1 has no message properties, so the pointer stays null and must be checked
            // before use.
            QVERIFY(!fresh.getProperties());
        }
        QCOMPARE(view.records[2]->getTopicString(), base + "emptyq1");
        QCOMPARE(view.records[2]->getDataLength(), 0);
        QCOMPARE(view.records[3]->getPayload(), QByteArray("x"));
        stop(worker.get());
        // A normal run, including the stop, shows the user no box.
        QVERIFY(boxes.texts().isEmpty());
    }

    void queuedMessageOfAPersistentSession() {
        // Queued while the session was away; first delivery, so the duplicate flag is clear.
        RecordingTopicView view;
        auto p = testProfile(broker.plainPort(), 4, "dup-check");
        // Connecting with a clean session would make the broker discard the queued message.
        p->cleanSession = false;
        // Creates the session the worker later resumes: -c keeps it after the disconnect, -E
        // leaves as soon as the subscription is acknowledged. The client id must equal the
        // profile's, or the worker would get a session of its own with an empty queue.
        QVERIFY(broker.run("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i",
                                             "dup-check", "-c", "-q", "1", "-t", "dup/topic", "-E"}));
        // QoS 1 on both the subscription and the message is what makes the broker keep it for an
        // absent client; by default mosquitto does not queue QoS 0.
        QVERIFY(broker.publish({"-t", "dup/topic", "-m", "queued", "-q", "1"}));
        auto worker = makeWorker(4, p, OpenTopicAttributes("dup/topic", "", 0, 1, false), labels, &view, nullptr);
        browse(worker.get())->start();
        QTRY_COMPARE_WITH_TIMEOUT(view.records.size(), 1, 5000);
        QCOMPARE(view.records[0]->getPayload(), QByteArray("queued"));
        QCOMPARE(view.records[0]->getQoS(), 1);
        QVERIFY(!view.records[0]->isRetained());
        QVERIFY(!view.records[0]->isDuplicate());
        stop(worker.get());
    }

    void reconnectAfterBrokerRestart_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void reconnectAfterBrokerRestart() {
        QFETCH(int, version);
        RecordingTopicView view;
        RecordingListener listener;
        auto p = testProfile(broker.plainPort(), version, QStringLiteral("again-%1").arg(version));
        // With the number appended, each connect uses a different client id, which lets the end of
        // the test tell the first connection from the second.
        p->appendNumToClientId = true;
        const QString topic = QStringLiteral("again/%1").arg(version);
        auto worker = makeWorker(version, p, OpenTopicAttributes(topic, "", 0, 0, false), labels, &view, &listener);
        browse(worker.get())->start();
        QTRY_COMPARE_WITH_TIMEOUT(listener.commands.size(), 1, 5000);
        const QString firstId = browse(worker.get())->getITA().getClientId();
        // Ends before the appended number, so that it matches the log lines of both connections.
        const QString subscribed = QStringLiteral("Received SUBSCRIBE from again-%1").arg(version);
        // The first subscription is in the log already, so only a rise above this count proves a
        // new one.
        const int before = broker.log().count(subscribed);
        QVERIFY(broker.restart());
        // The message below is neither retained nor queued, so it may go out only once the worker
        // has subscribed again.
        QTRY_VERIFY_WITH_TIMEOUT(broker.log().count(subscribed) > before, 10000);
        QVERIFY(broker.publish({"-t", topic, "-m", "after restart"}));
        QTRY_COMPARE_WITH_TIMEOUT(view.records.size(), 1, 5000);
        QCOMPARE(view.records[0]->getPayload(), QByteArray("after restart"));
        QCOMPARE(listener.commands.size(), 1); // told once
        // The attributes keep the id of the first connection, while the handler's own id has moved
        // on with the reconnect.
        QCOMPARE(browse(worker.get())->getITA().getClientId(), firstId);
        QVERIFY(worker->getClientId() != firstId);
        stop(worker.get());
    }

    void lossSeenTwiceReconnectsOnce() {
        // The 300 ms check and the library's callback can both see one loss: one reconnect, after the
        // full wait, and the new connection is kept.
        MqttTimings::setReconnectDelayMsForTests(1500);
        // A guard, because a failing check returns early and the 1500 ms would otherwise slow down
        // the tests that follow.
        const auto restoreDelay = qScopeGuard([] { MqttTimings::setReconnectDelayMsForTests(200); });
        RecordingTopicView view;
        RecordingListener listener;
        auto p = testProfile(broker.plainPort(), 4, "seen-twice");
        // The concrete pointer is kept for connection_lost and isConnected; the Worker below takes
        // ownership.
        auto* v3 = new MQTTv3BrowseTopicMessages(p, OpenTopicAttributes("twice/topic", "", 0, 0, false), labels, &view,
                                                 nullptr, &listener);
        Worker worker(v3);
        v3->start();
        QTRY_COMPARE_WITH_TIMEOUT(listener.commands.size(), 1, 5000);
        const QString subscribed = QStringLiteral("Received SUBSCRIBE from seen-twice");
        const int before = broker.log().count(subscribed);
        QElapsedTimer sinceLoss;
        sinceLoss.start();
        // The loss is only reported, the broker keeps running. That leaves the reconnect delay as
        // the main part of the time measured.
        v3->connection_lost("first sight");
        QTest::qWait(100);
        QVERIFY(!v3->isConnected());
        // Comes about 100 ms into the 1500 ms wait, so it hits a reconnect that is already pending
        // and must neither shorten it nor add another.
        v3->connection_lost("second sight");
        QTRY_VERIFY_WITH_TIMEOUT(v3->isConnected(), 5000);
        // The 100 ms below the configured delay are tolerance for timers.
        QVERIFY2(sinceLoss.elapsed() >= 1400, qPrintable(QString::number(sinceLoss.elapsed())));
        QTest::qWait(2000); // a second reconnect would have dropped the new connection by now
        QCOMPARE(broker.log().count(subscribed), before + 1);
        QVERIFY(v3->isConnected());
    }

    void closedWhileConnectingEndsAtOnce_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void closedWhileConnectingEndsAtOnce() {
        // A peer that takes the TCP connection but never answers the connect.
        QFETCH(int, version);
        SilentPeer silent;
        QVERIFY(silent.isListening());
        RecordingBoxes boxes;
        RecordingTopicView view;
        auto worker = makeWorker(version, testProfile(silent.port(), version, "silent"),
                                 OpenTopicAttributes("a", "", 0, 0, false), labels, &view, nullptr);
        browse(worker.get())->start();
        // Once the TCP connection has arrived, the worker is waiting for an answer to its connect.
        // Stopping earlier would not test that state.
        QTRY_VERIFY(silent.hasPendingConnection());
        QElapsedTimer sinceStop;
        sinceStop.start();
        browse(worker.get())->stopPlease();
        // 4 seconds is less than the connect timeout of 5 that retainedAndNewMessages reads back,
        // so a worker that merely sat the timeout out would fail here.
        QVERIFY(worker->wait(4000));
        QVERIFY2(sinceStop.elapsed() < tolvex::test::timeLimitMs(1000),
                 qPrintable(QString::number(sinceStop.elapsed())));
        QVERIFY(boxes.texts().isEmpty()); // the tab is gone: nobody to tell
    }

    // Nothing listens on the chosen port, so the first connect fails. The worker must then end by
    // itself: wait succeeds without stopPlease, one box gives the reason, and the listener hears
    // nothing.
    void failedSubscriptionEndsTheWorker() {
        RecordingBoxes boxes;
        RecordingTopicView view;
        RecordingListener listener;
        auto worker = makeWorker(4, testProfile(freeLocalPort(), 4, "nobody"),
                                 OpenTopicAttributes("a", "", 0, 0, false), labels, &view, &listener);
        browse(worker.get())->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(boxes.texts().size(), 1);
        // Compared only up to the colon, because the port differs from run to run.
        QVERIFY2(boxes.texts().first().startsWith("Cannot connect to the MQTT Broker 127.0.0.1:"),
                 qPrintable(boxes.texts().first()));
        QVERIFY(listener.commands.isEmpty());
    }

    void cancelledPromptEndsQuietly() {
        RecordingBoxes boxes;
        RecordingTopicView view;
        auto p = testProfile(broker.passwordPort(), 5, "cancel");
        // Cached credentials are looked up by profile name. A name of its own makes sure the
        // prompt really appears.
        p->brkrProfileName = "Cancelled browse";
        p->promptForPassword = true;
        auto worker = makeWorker(5, p, OpenTopicAttributes("a", "", 0, 0, false), labels, &view, nullptr);
        // No answer was given to the boxes, so the prompt counts as cancelled. The worker then
        // ends without a stop and without an error box.
        browse(worker.get())->start();
        QVERIFY(worker->wait(5000));
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.texts().isEmpty());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc source included in that same
// file, or the build fails at linking.
TOLVEX_TEST_MAIN_CORE(BrowseTopicMessagesBrokerTest)
#include "BrowseTopicMessagesBrokerTest.moc"
