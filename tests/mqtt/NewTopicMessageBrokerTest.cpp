#include "support/TestMain.h"

#include "mqttv3/MQTTv3NewTopicMessage.h"
#include "mqttv5/MQTTv5NewTopicMessage.h"
#include "support/MosquittoFixture.h"
#include "support/MqttPacketCapture.h"
#include "support/RecordingBoxes.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

using namespace tolvex::test;

// Publishing single messages to an open topic, checked with mosquitto_sub.
class NewTopicMessageBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    std::unique_ptr<MQTTNewTopicMessage> publisher(int version, const QString& id) {
        auto p = testProfile(broker.plainPort(), version, id);
        if (version == 5)
            return std::make_unique<MQTTv5NewTopicMessage>(p, labels, nullptr);
        return std::make_unique<MQTTv3NewTopicMessage>(p, labels, nullptr);
    }

    QStringList retained(const QString& filter) {
        QByteArray out;
        broker.subscribe({"-t", filter, "-q", "2", "--retained-only", "-W", "1", "-V", "mqttv5", "-F", "%t %q %r %p"},
                         &out, 5000);
        QStringList lines;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("pub/"))
                lines << QString::fromUtf8(line);
        lines.sort();
        return lines;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void forms_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void forms() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        const QString base = QStringLiteral("pub/%1/").arg(version);
        MessageHeaderAndPropertyOnly header(QString("UTC"));
        header.setQoS(1);
        header.setRetained(true);
        header.setTopicString("ignored/topic");
        QVERIFY(
            publisher(version, "p1")
                ->insertMessage(OpenTopicAttributes(base + "text", "", 0, 0, false), header, QString("edited text")));
        QVERIFY(publisher(version, "p2")
                    ->insertMessage(OpenTopicAttributes(base + "bytes", "", 0, 0, false), header,
                                    QByteArray("\x01\x02", 2)));
        QVERIFY(publisher(version, "p3")
                    ->insertMessage(OpenTopicAttributes(base + "paste", "", 0, 2, true), QString("pasted")));
        QCOMPARE(retained(base + "#"),
                 QStringList({base + "bytes 1 1 \x01\x02", base + "paste 2 1 pasted", base + "text 1 1 edited text"}));
        QVERIFY(boxes.texts().isEmpty());
    }

    void wildcardTopicIsRefusedWithABox_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("topic");
        QTest::newRow("3.1.1, #") << 4 << "pub/wild/#";
        QTest::newRow("3.1.1, +") << 4 << "pub/+/wild";
        QTest::newRow("5.0, #") << 5 << "pub/wild/#";
    }

    void wildcardTopicIsRefusedWithABox() {
        // A tab opened on a filter: an edited message goes to the tab's topic string, which is no topic name.
        QFETCH(int, version);
        QFETCH(QString, topic);
        RecordingBoxes boxes;
        const OpenTopicAttributes ota(topic, "", 0, 1, true);
        auto pub = publisher(version, "wild");
        QVERIFY(pub->insertMessage(ota, QString("x")));
        QCOMPARE(boxes.texts(),
                 QStringList{"Cannot publish to " + topic + ": a topic name may not hold the wildcards + or #"});
        QCOMPARE(boxes.messages().first().title, QString("Error"));
        QVERIFY(broker.waitForLog("Client wild disconnected."));
        QVERIFY(retained("pub/wild/#").isEmpty());
    }

    // Messages pasted into a tab opened on a filter go to their own topics; one that names a filter
    // itself is refused with its own box and the others still go.
    void listToAFilterTabUsesEachOwnTopic_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }
    void listToAFilterTabUsesEachOwnTopic() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        const QString base = QStringLiteral("pub/own%1/").arg(version);
        auto make = [](const QString& topic, const QByteArray& payload) {
            return std::make_shared<MyMqttMessage>(topic, payload, 1, true, 0, false, "UTC",
                                                   QDateTime::currentDateTimeUtc());
        };
        const QList<std::shared_ptr<MyMqttMessage>> list{make(base + "a", "one"), make(base + "+", "never"),
                                                         make(base + "b", "two")};
        QVERIFY(publisher(version, "ownlist")->insertMessage(OpenTopicAttributes(base + "#", "", 0, 0, false), list));
        QCOMPARE(retained(base + "#"), QStringList({base + "a 1 1 one", base + "b 1 1 two"}));
        QCOMPARE(boxes.texts().size(), 1);
        for (const char* t : {"a", "b"})
            QVERIFY(broker.publish({"-t", base + QLatin1String(t), "-r", "-n"}));
    }

    void listGoesOnAfterAFailedPublish() {
        RecordingBoxes boxes;
        auto make = [](const QByteArray& payload, int qos) {
            auto m = std::make_shared<MyMqttMessage>("any", payload, qos, true, 0, false, "UTC",
                                                     QDateTime::currentDateTimeUtc());
            return m;
        };
        // QoS 3 does not exist: the client refuses that one record.
        const QList<std::shared_ptr<MyMqttMessage>> list{make("first", 0), make("second", 3), make("third", 1)};
        QVERIFY(publisher(5, "list")->insertMessage(OpenTopicAttributes("pub/list", "", 0, 0, false), list));
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(retained("pub/list"), QStringList{"pub/list 1 1 third"});
    }

    void cancelledPromptPublishesNothing() {
        RecordingBoxes boxes;
        auto p = testProfile(broker.passwordPort(), 4, "cancel-pub");
        p->promptForPassword = true;
        p->brkrProfileName = "Cancelled publish";
        MQTTv3NewTopicMessage pub(p, labels, nullptr);
        QVERIFY(!pub.insertMessage(OpenTopicAttributes("pub/never", "", 0, 0, true), QString("x")));
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.texts().isEmpty());
    }

    void unansweredPublishIsBoundedOnTheGuiThread() {
        // A server that accepts the connect but never acknowledges a QoS 1 publish.
        MqttPacketCapture silentServer;
        RecordingBoxes boxes;
        auto p = testProfile(silentServer.port(), 5, "unanswered");
        p->timeout = 1;
        MQTTv5NewTopicMessage pub(p, labels, nullptr);
        QElapsedTimer took;
        took.start();
        pub.insertMessage(OpenTopicAttributes("pub/unanswered", "", 0, 1, false), QString("x"));
        QVERIFY2(took.elapsed() < tolvex::test::timeLimitMs(4000), qPrintable(QString::number(took.elapsed())));
        QCOMPARE(boxes.texts(), QStringList{"The MQTT Broker did not answer within 1 seconds."});
    }

    void unreachableBrokerIsFalseWithABox() {
        RecordingBoxes boxes;
        MQTTv3NewTopicMessage pub(testProfile(freeLocalPort(), 4, "nobody"), labels, nullptr);
        QVERIFY(!pub.insertMessage(OpenTopicAttributes("pub/x", "", 0, 0, false), QString("x")));
        QCOMPARE(boxes.texts().size(), 1);
    }
};

TOLVEX_TEST_MAIN_CORE(NewTopicMessageBrokerTest)
#include "NewTopicMessageBrokerTest.moc"
