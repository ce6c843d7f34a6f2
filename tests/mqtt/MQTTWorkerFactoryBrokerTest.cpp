#include "support/TestMain.h"

#include "mqtt/MQTTWorkerFactory.h"
#include "mqttv3/MQTTv3DiscoverTopics.h"
#include "mqttv5/MQTTv5DiscoverTopics.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingViews.h"
#include "support/TestProfiles.h"

#include <QPointer>

#include <optional>

using namespace tolvex::test;

// The one road from a window to a worker: the twin the profile asks for, speaking its protocol level,
// gone once its thread ended, its end event on the GUI thread only while the receiver lives.
class MQTTWorkerFactoryBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void versions_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("mqtt3");
        QTest::addColumn<QString>("logged");
        QTest::newRow("3.1") << 3 << true << "p1";
        QTest::newRow("3.1.1") << 4 << true << "p2";
        QTest::newRow("5.0") << 5 << false << "p5";
        QTest::newRow("default: the MQTT 5 form") << 0 << false << "p5";
    }

    void threadWorkerPicksTwinAndGoes_data() { versions_data(); }
    void threadWorkerPicksTwinAndGoes() {
        QFETCH(int, version);
        QFETCH(bool, mqtt3);
        QFETCH(QString, logged);
        const QString id = QStringLiteral("factory-discover-%1").arg(version);
        const QString base = QStringLiteral("factory/%1/").arg(version);
        QVERIFY(broker.publish({"-t", base + "kept", "-m", "1", "-r"}));
        RecordingDiscoverView view;
        QObject receiver;
        int ends = 0;
        bool endAfterDone = false;
        bool endOnGuiThread = false;
        MQTTWorker<MQTTDiscoverTopics> worker =
            MQTTWorkerFactory(testProfile(broker.plainPort(), version, id), labels, &view)
                .onEnd(&receiver,
                       [&] {
                           ++ends;
                           endAfterDone = view.done == 1;
                           endOnGuiThread = QThread::currentThread() == receiver.thread();
                       })
                .discover(OpenTopicAttributes(base + "#", "", 0, 0, false), &view);
        QVERIFY(worker);
        QCOMPARE(MQTTWorkerFactory::usesMqtt3(*testProfile(0, version, id)), mqtt3);
        QCOMPARE(dynamic_cast<MQTTv3DiscoverTopics*>(worker.get()) != nullptr, mqtt3);
        QCOMPARE(dynamic_cast<MQTTv5DiscoverTopics*>(worker.get()) != nullptr, !mqtt3);
        QVERIFY2(broker.waitForLog("as " + id + " (" + logged + ","), qPrintable(broker.log().right(600)));
        QTRY_COMPARE_WITH_TIMEOUT(view.topics, QStringList{base + "kept"}, 5000);

        worker->setStop();
        QTRY_VERIFY_WITH_TIMEOUT(!worker, 5000); // deleted once its thread ended
        QVERIFY(!worker.thread());
        QTRY_COMPARE(ends, 1);
        QVERIFY(endAfterDone);
        QVERIFY(endOnGuiThread);
        QVERIFY(view.onGuiThread);
    }

    void endEventNeverReachesAGoneReceiver() {
        RecordingBoxes boxes;
        RecordingDiscoverView view;
        auto* receiver = new QObject;
        bool ended = false;
        MQTTWorker<MQTTDiscoverTopics> worker =
            MQTTWorkerFactory(testProfile(broker.plainPort(), 4, "factory-gone"), labels, &view)
                .onEnd(receiver, [&] { ended = true; })
                .discover(OpenTopicAttributes("gone/#", "", 0, 0, false), &view);
        QPointer<QThread> thread = worker.thread();
        delete receiver;
        worker->setStop();
        QTRY_VERIFY_WITH_TIMEOUT(!thread, 5000);
        QTRY_COMPARE(view.done, 1);
        QCoreApplication::processEvents();
        QVERIFY(!ended);
    }

    void oneCallWorkerReportsOutcome_data() { versions_data(); }
    void oneCallWorkerReportsOutcome() {
        QFETCH(int, version);
        QFETCH(QString, logged);
        RecordingBoxes boxes;
        const QString id = QStringLiteral("factory-test-%1").arg(version);
        QObject receiver;
        std::optional<MqttOutcome::Kind> outcome;
        QVERIFY(MQTTWorkerFactory(*testProfile(broker.plainPort(), version, id), labels, nullptr)
                    .testBroker(&receiver, [&](const MqttOutcome& o) { outcome = o.kind(); }));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
        QCOMPARE(*outcome, MqttOutcome::SUCCEEDED);
        QCOMPARE(boxes.texts(), QStringList{"Successfully connected to the MQTT Broker."});
        QVERIFY2(broker.waitForLog("as " + id + " (" + logged + ","), qPrintable(broker.log().right(600)));
    }
};

TOLVEX_TEST_MAIN_CORE(MQTTWorkerFactoryBrokerTest)
#include "MQTTWorkerFactoryBrokerTest.moc"
