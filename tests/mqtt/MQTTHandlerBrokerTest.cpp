/*
 * Runs the connection-test workers on the calling thread: testBroker() returns when the attempt is
 * over, so the recorded boxes can be compared right after it. What the broker saw is read from its
 * log, which is polled because another process writes it. Tests of ids, URLs and options ask the
 * worker directly and skip testBroker(). The client id counter and the credentials cache are
 * shared by all workers, so a test that depends on them first seeds the counter or clears its
 * profile's entry.
 */
#include "support/TestMain.h"

#include "mqtt/ClientIdCounter.h"
#include "mqttv3/MQTTv3NewTopicMessage.h"
#include "mqttv3/MQTTv3TestBrkr.h"
#include "mqttv5/MQTTv5TestBrkr.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestProfiles.h"
#include "utils/crypt/Credentials.h"

#include <QProcess>

using namespace tolvex::test;

namespace {

// Connects and does nothing more.
class AbandoningClient final : public MQTTv3Handler, public mqtt::callback {
public:
    using MQTTv3Handler::MQTTv3Handler;
    // The object is its own callback, and bases are destroyed in reverse order, so mqtt::callback
    // goes before MQTTv3Handler. Releasing the client here, while both still exist, keeps it from
    // calling into a destroyed part.
    ~AbandoningClient() override { releaseClient(); }
    // None of the callback methods is overridden; the library's defaults do nothing, so a lost
    // connection brings no reaction.
    bool connect() { return doConnect(*this); }

protected:
    QString className() const override { return QStringLiteral("AbandoningClient"); }
};

} // namespace

// Connecting as a profile says: protocol level, client id, credentials and the prompt, last will.
class MQTTHandlerBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // Same choice as a version dispatch in the program would need: 3 and 4 take the v3 worker,
    // everything else, 0 included, the v5 one.
    void testBroker(const std::shared_ptr<BrokerProfileObject>& p) {
        if (p->mqttVersion == 3 || p->mqttVersion == 4)
            MQTTv3TestBrkr(p, labels, nullptr).testBroker();
        else
            MQTTv5TestBrkr(p, labels, nullptr).testBroker();
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void protocolLevelSpoken_data() {
        QTest::addColumn<int>("mqttVersion");
        QTest::addColumn<QString>("logged");
        // p1, p2 and p5 are the names mosquitto logs for MQTT 3.1, 3.1.1 and 5. Separate rows for
        // 3 and 4 would reveal a silent change from one level to the other.
        QTest::newRow("3.1") << 3 << "p1";
        QTest::newRow("3.1.1") << 4 << "p2";
        QTest::newRow("5.0") << 5 << "p5";
        QTest::newRow("default: the MQTT 5 form") << 0 << "p5";
    }

    void protocolLevelSpoken() {
        QFETCH(int, mqttVersion);
        QFETCH(QString, logged);
        RecordingBoxes boxes;
        const QString id = QStringLiteral("level-%1").arg(mqttVersion);
        testBroker(testProfile(broker.plainPort(), mqttVersion, id));
        QCOMPARE(boxes.texts(), QStringList{"Successfully connected to the MQTT Broker."});
        QCOMPARE(boxes.messages().first().title, QString("Success"));
        QCOMPARE(boxes.messages().first().messageType, 1);
        // For version 4 this looks for "as level-4 (p2,". The id in the text ties the line to this
        // row, as the log also holds the connects of other rows.
        QVERIFY2(broker.waitForLog("as " + id + " (" + logged + ","), qPrintable(broker.log().right(600)));
    }

    void clientIdRules_data() {
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("expected");
        // Ids are limited to 23 characters: of the 26 letters, a to w remain.
        QTest::newRow("26 characters, no number")
            << "abcdefghijklmnopqrstuvwxyz" << false << 1 << "abcdefghijklmnopqrstuvw";
        // The profile's id is cut so that the number, which keeps two windows apart, stays whole.
        QTest::newRow("20 characters and the number")
            << "abcdefghijklmnopqrst" << true << 42 << "abcdefghijklmnopq_00042";
        // "_1234567" takes 8 of the 23 characters, leaving 15 for the profile's id, a to o. In the
        // row above, "_00042" takes 6 and leaves 17, a to q.
        QTest::newRow("23 characters and a long number")
            << "abcdefghijklmnopqrstuvw" << true << 1234567 << "abcdefghijklmno_1234567";
        // 12 characters and the 6 of "_00007" make 18, so nothing is cut. The number is padded to
        // at least five digits.
        QTest::newRow("short with the number") << "Tolvex_user1" << true << 7 << "Tolvex_user1_00007";
        QTest::newRow("six digits stay whole") << "id" << true << 123456 << "id_123456";
    }

    void clientIdRules() {
        QFETCH(QString, profileId);
        QFETCH(bool, append);
        QFETCH(int, counter);
        QFETCH(QString, expected);
        auto p = testProfile(broker.plainPort(), 4, profileId);
        p->appendNumToClientId = append;
        // Must come before createClientId, which uses the counter's present value: seeded with 42,
        // the id ends in 00042 and the counter then stands at 43.
        ClientIdCounter::seed(counter);
        MQTTv3TestBrkr worker(p, labels, nullptr);
        worker.createClientId();
        QCOMPARE(worker.getClientId(), expected);
        // A profile without the appended number must leave the counter untouched.
        QCOMPARE(ClientIdCounter::current(), append ? counter + 1 : counter);
    }

    // Uses one worker twice on purpose: the number is taken for each connect, not once per object,
    // giving 00500 and then 00501.
    void everyConnectTakesANewNumber() {
        RecordingBoxes boxes;
        auto p = testProfile(broker.plainPort(), 4, "numbered");
        p->appendNumToClientId = true;
        ClientIdCounter::seed(500);
        MQTTv3TestBrkr worker(p, labels, nullptr);
        worker.testBroker();
        worker.testBroker();
        // The space at the end makes sure the id stops here and is not just the start of a longer
        // one.
        QVERIFY(broker.waitForLog("as numbered_00500 "));
        QVERIFY(broker.waitForLog("as numbered_00501 "));
    }

    void brokerUrl_data() {
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain, TLS type ignored") << false << 3 << "tcp://127.0.0.1:1883";
        QTest::newRow("tls") << true << 1 << "ssl://127.0.0.1:1883";
        // Whatever typeOfSSL holds, enableSSL alone decides the scheme.
        QTest::newRow("tls, unknown type") << true << 5 << "ssl://127.0.0.1:1883";
    }

    void brokerUrl() {
        QFETCH(bool, ssl);
        QFETCH(int, type);
        QFETCH(QString, url);
        // No connection is opened in this test, so the fixed port need not have a broker behind
        // it.
        auto p = testProfile(1883, 4, "url");
        p->enableSSL = ssl;
        p->typeOfSSL = type;
        // The path does not exist. The TLS rows only ask for the URL, and the plain row must leave
        // the path out of its options.
        p->caCertificateFile = "/nonexistent/ca.pem";
        QCOMPARE(MQTTv3TestBrkr(p, labels, nullptr).getBrokerURL(), url);
        if (!ssl) // no certificate file is read: options build without a failure
            QVERIFY(
                MQTTv3TestBrkr(p, labels, nullptr).getMqttConnectOptions().get_ssl_options().get_trust_store().empty());
    }

    void connectOptionsFollowTheProfile() {
        auto p = testProfile(1883, 3, "opts");
        // Without a user name the password must be dropped as well, since MQTT 3.1.1 does not
        // allow a password on its own.
        p->userID = "";
        p->password = "secret";
        p->topicStringLWT = QString("will/topic");
        // A will topic with an empty message counts as no will.
        p->messageLWT = QString("");
        p->cleanSession = false;
        const mqtt::connect_options o = MQTTv3TestBrkr(p, labels, nullptr).getMqttConnectOptions();
        QCOMPARE(o.get_mqtt_version(), 3);
        QVERIFY(o.get_user_name().empty());
        QVERIFY(o.get_password_str().empty());
        // Both forms of "no will" are accepted: no message object, or one with an empty topic.
        QVERIFY(!o.get_will_message() || o.get_will_message()->get_topic().empty());
        QVERIFY(!o.is_clean_session());
        QCOMPARE(o.get_connect_timeout(), std::chrono::seconds(5));
    }

    void passwordListener_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        // The broker's password is available here because Qt Test runs initTestCase before it
        // calls the data functions.
        QTest::newRow("right") << broker.userPassword() << true;
        QTest::newRow("wrong") << "not-it" << false;
    }

    void passwordListener() {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        RecordingBoxes boxes;
        auto p = testProfile(broker.passwordPort(), 5, "pwd");
        p->userID = broker.userName();
        p->password = password;
        MQTTv5TestBrkr(p, labels, nullptr).testBroker();
        if (accepted) {
            QCOMPARE(boxes.texts(), QStringList{"Successfully connected to the MQTT Broker."});
        } else {
            QCOMPARE(boxes.texts().size(), 1);
            // Only the general text and the blank line are compared; the reason that follows is
            // left open.
            QVERIFY(boxes.texts().at(0).startsWith("Error: Cannot connect to the MQTT Broker.\n\n"));
            QVERIFY(boxes.messages().at(0).title == "Error");
        }
    }

    // The steps build on each other through the cache entry of one profile name: cancelled, wrong,
    // right, read back, broken. Moving a step changes the prompt counts that follow.
    void promptAndSessionCache() {
        RecordingBoxes boxes;
        auto p = testProfile(broker.passwordPort(), 4, "prompted");
        p->brkrProfileName = "Prompted profile";
        p->promptForPassword = true;
        p->userID = "preset";
        // An entry left under this name would suppress the prompt that the first step expects.
        Credentials::deleteCredentials(p->brkrProfileName);

        // Cancelled: nothing connects, nothing is cached, no box.
        MQTTv3TestBrkr(p, labels, nullptr).testBroker();
        QCOMPARE(boxes.prompts().size(), 1);
        // The user name of the profile is offered in the prompt.
        QCOMPARE(boxes.prompts().first().userID, QString("preset"));
        QCOMPARE(boxes.prompts().first().conName, QString("127.0.0.1(%1)").arg(broker.passwordPort()));
        QVERIFY(boxes.texts().isEmpty());
        QVERIFY(!Credentials::getCredentials(p->brkrProfileName));

        // A wrong password fails and caches nothing; the next connect asks again.
        boxes.answerPrompt({1, broker.userName(), "wrong"});
        MQTTv3TestBrkr(p, labels, nullptr).testBroker();
        QCOMPARE(boxes.prompts().size(), 2);
        QVERIFY(boxes.texts().last().startsWith("Error: Cannot connect to the MQTT Broker.\n\n"));
        QVERIFY(!Credentials::getCredentials(p->brkrProfileName));

        // The right answer connects and is cached; later connects do not ask.
        boxes.clear();
        // The boxes were just cleared, so counting starts again: the single prompt checked below
        // belongs to this step.
        boxes.answerPrompt({1, broker.userName(), broker.userPassword()});
        MQTTv3TestBrkr(p, labels, nullptr).testBroker();
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(Credentials::getCredentials(p->brkrProfileName).has_value());
        // The entry starts with the user name and a semicolon. The next check makes sure the
        // password does not follow in plain text.
        QVERIFY(Credentials::getCredentials(p->brkrProfileName)->startsWith(broker.userName() + ";"));
        QVERIFY(!Credentials::getCredentials(p->brkrProfileName)->contains(broker.userPassword()));
        // A new profile object that shares only the profile name. It has no password set here, so
        // a successful connect shows that the credentials came from the cache.
        auto fresh = testProfile(broker.passwordPort(), 4, "prompted2");
        fresh->brkrProfileName = p->brkrProfileName;
        fresh->promptForPassword = true;
        MQTTv3TestBrkr(fresh, labels, nullptr).testBroker();
        QCOMPARE(boxes.prompts().size(), 1);
        // The cached password is also written back into the profile object.
        QCOMPARE(fresh->password, broker.userPassword());
        QCOMPARE(boxes.texts(), QStringList({"Successfully connected to the MQTT Broker.",
                                             "Successfully connected to the MQTT Broker."}));

        // A cached entry that does not split in two is removed and the prompt is shown.
        Credentials::saveCredentials(p->brkrProfileName, "no-separator");
        // The prompt returns, taking the count from 1 to 2. The earlier answer was used up, so
        // this one is cancelled and no new entry replaces the removed one.
        MQTTv3TestBrkr(p, labels, nullptr).testBroker();
        QCOMPARE(boxes.prompts().size(), 2);
        QVERIFY(!Credentials::getCredentials(p->brkrProfileName));
    }

    void lastWillAfterAbnormalEnd() {
        QProcess sub;
        // -C 1 ends the watcher after one message, -W 10 after ten seconds without success, and -v
        // prints the topic before the payload, hence "will/topic gone away" below.
        sub.start("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", "will-watcher",
                                    "-t", "will/topic", "-C", "1", "-W", "10", "-v"});
        QVERIFY(sub.waitForStarted());
        // The will is not retained, so the watcher must be subscribed before it is sent.
        QVERIFY(broker.waitForLog("Received SUBSCRIBE from will-watcher"));
        auto p = testProfile(broker.plainPort(), 4, "will-giver");
        p->topicStringLWT = QString("will/topic");
        p->messageLWT = QString("gone away");
        p->qosLWT = 1;
        // Has to stay alive past the publish below: the takeover must find it connected, and a
        // regular disconnect would make the broker discard the will.
        AbandoningClient client(p, labels, nullptr);
        QVERIFY(client.connect());
        // A second client with the same id takes the session over: the first one ends without DISCONNECT.
        QVERIFY(broker.publish({"-i", "will-giver", "-t", "other/topic", "-m", "x"}));
        QVERIFY(sub.waitForFinished(10000));
        QCOMPARE(sub.readAllStandardOutput().trimmed(), QByteArray("will/topic gone away"));
    }

    // One box: the general text, then the reason; the outcome carries the reason.
    void unreachableBrokerGivesOneBox() {
        RecordingBoxes boxes;
        // A port without a listener refuses at once, which leads to the "connection refused"
        // reason rather than a timeout.
        const quint16 port = freeLocalPort();
        MQTTv3TestBrkr worker(testProfile(port, 4, "nobody"), labels, nullptr);
        worker.testBroker();
        const QString reason = QStringLiteral("Cannot connect to the MQTT Broker 127.0.0.1:%1: nothing accepts "
                                              "connections on that port (connection refused).")
                                   .arg(port);
        // Comparing the whole list proves both the exact text and that there was a single box.
        QCOMPARE(boxes.texts(), QStringList{"Error: Cannot connect to the MQTT Broker.\n\n" + reason});
        QCOMPARE(boxes.messages().first().title, QString("Error"));
        QCOMPARE(boxes.messages().first().messageType, int(StandardBoxes::ERROR_MESSAGE));
    }
};

TOLVEX_TEST_MAIN_CORE(MQTTHandlerBrokerTest)
#include "MQTTHandlerBrokerTest.moc"
