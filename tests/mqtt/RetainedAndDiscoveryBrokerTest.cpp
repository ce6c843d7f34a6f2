#include "support/TestMain.h"

#include "mqttv3/MQTTv3DeleteRetainedMessage.h"
#include "mqttv3/MQTTv3DiscoverTopics.h"
#include "mqttv5/MQTTv5DeleteRetainedMessage.h"
#include "mqttv5/MQTTv5DiscoverTopics.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingViews.h"
#include "support/SilentPeer.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include <QScopeGuard>

using namespace tolvex::test;

// Deleting retained messages and discovering topics against the real broker.
class RetainedAndDiscoveryBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // The retained messages a fresh subscriber gets: "topic payload" lines.
    QStringList retainedOn(const QString& filter) {
        QByteArray out;
        broker.subscribe({"-t", filter, "-v", "--retained-only", "-W", "1"}, &out, 5000);
        QStringList lines;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith(filter.left(4).toUtf8()))
                lines << QString::fromUtf8(line);
        return lines;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void versions_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("3.1.1") << 4;
        QTest::newRow("5.0") << 5;
    }

    void deletionSeenByAFreshSubscriber_data() { versions_data(); }
    void deletionSeenByAFreshSubscriber() {
        QFETCH(int, version);
        const QString base = QStringLiteral("del/%1/").arg(version);
        for (const QString t : {"a", "b", "keep"})
            QVERIFY(broker.publish({"-t", base + t, "-m", "value " + t, "-r"}));
        QCOMPARE(retainedOn(base + "#").size(), 3);
        RecordingBoxes boxes;
        auto p = testProfile(broker.plainPort(), version, QStringLiteral("deleter-%1").arg(version));
        std::unique_ptr<MQTTHandler> worker;
        if (version == 4)
            worker = std::make_unique<MQTTv3DeleteRetainedMessage>(p, labels, nullptr);
        else
            worker = std::make_unique<MQTTv5DeleteRetainedMessage>(p, labels, nullptr);
        auto* deleter = dynamic_cast<MQTTDeleteRetainedMessage*>(worker.get());
        deleter->start();
        QVERIFY(deleter->connect());
        deleter->deleteRetainedMessage(base + "a");
        deleter->deleteRetainedMessage(base + "b");
        QElapsedTimer stopTime;
        stopTime.start();
        deleter->stopPlease();
        QVERIFY(worker->wait(3000));
        QVERIFY(stopTime.elapsed() < tolvex::test::timeLimitMs(1000));
        QCOMPARE(retainedOn(base + "#"), QStringList{base + "keep value keep"});
        QVERIFY(boxes.texts().isEmpty());
    }

    void deletionAfterARefusedConnect() {
        RecordingBoxes boxes;
        MQTTv3DeleteRetainedMessage deleter(testProfile(broker.passwordPort(), 4, "refused"), labels, nullptr);
        deleter.start();
        QVERIFY(!deleter.connect());
        deleter.deleteRetainedMessage("some/topic");
        deleter.stopPlease();
        QVERIFY(deleter.wait(3000));
        QVERIFY(!boxes.messages().isEmpty());
        for (const auto& m : boxes.messages())
            QCOMPARE(m.timerSeconds, 7);
    }

    void discoveryCounts_data() { versions_data(); }
    void discoveryCounts() {
        QFETCH(int, version);
        const QString base = QStringLiteral("disc/%1/").arg(version);
        QVERIFY(broker.publish({"-t", base + "r", "-m", "kept", "-r"}));
        RecordingDiscoverView window;
        auto p = testProfile(broker.plainPort(), version, QStringLiteral("discover-%1").arg(version));
        std::unique_ptr<MQTTHandler> worker;
        const OpenTopicAttributes ota(base + "#", "", 0, 0, false);
        if (version == 4)
            worker = std::make_unique<MQTTv3DiscoverTopics>(p, ota, labels, &window);
        else
            worker = std::make_unique<MQTTv5DiscoverTopics>(p, ota, labels, &window);
        auto* discover = dynamic_cast<MQTTDiscoverTopics*>(worker.get());
        discover->start();
        QTRY_COMPARE_WITH_TIMEOUT(window.topics.size(), 1, 5000);
        QVERIFY(broker.publish({"-t", base + "x", "-m", "1"}));
        QVERIFY(broker.publish({"-t", base + "x", "-n"})); // empty ones count too
        QVERIFY(broker.publish({"-t", base + "y/z", "-m", "2", "-q", "1"}));
        QTRY_COMPARE_WITH_TIMEOUT(window.topics.size(), 4, 5000);
        QCOMPARE(window.topics, QStringList({base + "r", base + "x", base + "x", base + "y/z"}));
        discover->setStop();
        QVERIFY(worker->wait(3000));
        QTRY_COMPARE(window.done, 1);
        QVERIFY(window.onGuiThread);
    }

    void discoveryStoppedWhileConnecting() {
        SilentPeer silent; // takes the TCP connection, never answers the connect
        QVERIFY(silent.isListening());
        RecordingBoxes boxes;
        RecordingDiscoverView window;
        MQTTv5DiscoverTopics worker(testProfile(silent.port(), 5, "discover-silent"),
                                    OpenTopicAttributes("#", "", 0, 0, false), labels, &window);
        worker.start();
        const auto waitForEnd = qScopeGuard([&] {
            worker.setStop();
            worker.wait();
        });
        QTRY_VERIFY(silent.hasPendingConnection());
        QElapsedTimer sinceStop;
        sinceStop.start();
        worker.setStop();
        QVERIFY(worker.wait(4000));
        QVERIFY2(sinceStop.elapsed() < tolvex::test::timeLimitMs(1000),
                 qPrintable(QString::number(sinceStop.elapsed())));
        QTRY_COMPARE(window.done, 1);
        QVERIFY(boxes.texts().isEmpty());
    }

    void discoveryTellsItsWindowAlways_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("connect fails") << "fail";
        QTest::newRow("prompt cancelled") << "cancel";
    }

    void discoveryTellsItsWindowAlways() {
        QFETCH(QString, how);
        RecordingBoxes boxes;
        RecordingDiscoverView window;
        auto p = testProfile(how == "fail" ? freeLocalPort() : broker.passwordPort(), 4, "discover-end");
        p->promptForPassword = how == "cancel";
        p->brkrProfileName = "Discovery " + how;
        MQTTv3DiscoverTopics worker(p, OpenTopicAttributes("#", "", 0, 0, false), labels, &window);
        worker.start();
        QVERIFY(worker.wait(10000));
        QTRY_COMPARE(window.done, 1);
        QVERIFY(window.onGuiThread);
        QCOMPARE(boxes.texts().size(), how == "fail" ? 1 : 0);
    }
};

TOLVEX_TEST_MAIN_CORE(RetainedAndDiscoveryBrokerTest)
#include "RetainedAndDiscoveryBrokerTest.moc"
