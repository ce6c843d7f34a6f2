#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "tools/broker/BrkrStatusMonFrame.h"
#include "tools/utils/BrkrStatusMonitorDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

using namespace tolvex::test;

// The broker status monitor against a real mosquitto publishing its $SYS topics every second.
class BrkrStatusMonFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    void addProfile(const QString& name, int version, quint16 port, bool prompt = false) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = port;
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = QString(name).replace(' ', '-');
        p.appendNumToClientId = false;
        p.promptForPassword = prompt;
        QVERIFY(db->addBroker(p, "default"));
    }
    // Start, pick the profile in the selection dialog, Go: what the user does.
    void start(BrkrStatusMonFrame* frame, const QString& profile) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        // The frame keeps its one dialog from the first Start on.
        auto dialog = [frame] { return frame->findChild<BrkrStatusMonitorDialog*>(); };
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        BrkrStatusMonitorDialog* d = dialog();
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        namedChild<QPushButton>(d, "Go")->click();
        QVERIFY(frame->isRunning());
    }
    // What the broker publishes under $SYS, as mosquitto_sub shows it: topic -> last value. The window
    // goes on receiving meanwhile, and gets a moment more to show what arrived last.
    QHash<QString, QString> sysTopics() {
        QProcess sub;
        sub.start("mosquitto_sub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", "$SYS/#", "-v", "-W", "3"});
        [&] { QTRY_VERIFY_WITH_TIMEOUT(sub.state() == QProcess::NotRunning, 10000); }();
        QTest::qWait(300);
        QHash<QString, QString> shown;
        for (const QString& line : QString::fromUtf8(sub.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const qsizetype blank = line.indexOf(' ');
            shown.insert(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1));
        }
        return shown;
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("bsm v4", 4, broker.plainPort());
        addProfile("bsm v5", 5, broker.plainPort());
        addProfile("bsm wrong port", 5, 1); // nothing listens there
        addProfile("bsm prompt", 4, broker.passwordPort(), true);
    }

    void fieldsShowWhatTheBrokerPublishes_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "bsm v4";
        QTest::newRow("5") << "bsm v5";
    }
    void fieldsShowWhatTheBrokerPublishes() {
        QFETCH(QString, profile);
        RecordingBoxes boxes;
        auto* frame = new BrkrStatusMonFrame(1);
        QPointer<BrkrStatusMonFrame> guard(frame);
        start(frame, profile);
        QVERIFY(frame->windowTitle().endsWith(" : " + profile));
        QLineEdit* version = frame->field("$SYS/broker/version");
        QTRY_VERIFY_WITH_TIMEOUT(!version->text().isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!frame->field("$SYS/broker/load/connections/1min")->text().isEmpty(), 8000);
        QVERIFY(!namedChild<QLineEdit>(frame, "popup.lastrefreshed")->text().trimmed().isEmpty());

        const QHash<QString, QString> shown = sysTopics();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(version->text(), shown.value("$SYS/broker/version"));
        QCOMPARE(frame->field("$SYS/broker/clients/maximum")->text(), shown.value("$SYS/broker/clients/maximum"));
        // A field shows something exactly when the broker publishes one of its topics.
        for (auto it = frame->fields().cbegin(); it != frame->fields().cend(); ++it) {
            const QList<QString> topics = frame->fields().keys(it.value());
            const bool published =
                std::any_of(topics.begin(), topics.end(), [&](const QString& t) { return shown.contains(t); });
            QVERIFY2(it.value()->text().isEmpty() == !published, qPrintable(it.key()));
        }
        QVERIFY(frame->field("$SYS/broker/changeset")->text().isEmpty()); // not published by this broker

        // Stop keeps the values; Start again clears them and fills them from a new connection.
        namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame->isRunning());
        QVERIFY(namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(!version->text().isEmpty());
        const QString client = QString(profile).replace(' ', '-');
        QVERIFY(broker.waitForLog("Client " + client + " disconnected."));
        start(frame, profile);
        QTRY_VERIFY_WITH_TIMEOUT(!version->text().isEmpty(), 8000);

        // Closing while running: no wait on the GUI thread, a normal disconnect afterwards.
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QTRY_COMPARE(broker.log().count("Client " + client + " disconnected."), 2);
        QVERIFY(boxes.messages().isEmpty());
    }

    void aFailedRunGivesOneBoxAndAnIdleWindow_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("wrong port") << "bsm wrong port";
        QTest::newRow("password prompt cancelled") << "bsm prompt";
    }
    void aFailedRunGivesOneBoxAndAnIdleWindow() {
        QFETCH(QString, profile);
        RecordingBoxes boxes; // answers the password prompt with Cancel
        BrkrStatusMonFrame frame(1);
        start(&frame, profile);
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isRunning(), 10000);
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(!namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->isEnabled());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QTest::qWait(200);
        QCOMPARE(boxes.messages().size(), 1);
        QCOMPARE(boxes.messages().first().title, QString("Error"));
    }

    // The broker goes away under a running monitor: one box with the bundle's text and nothing else.
    void aLostConnectionShowsTheBundleTextAlone() {
        RecordingBoxes boxes;
        BrkrStatusMonFrame frame(1);
        const QString subscribed = QStringLiteral("Received SUBSCRIBE from bsm-v4");
        const int before = broker.logCount(subscribed);
        start(&frame, "bsm v4");
        QVERIFY(broker.waitForLogCount(subscribed, before + 1));
        broker.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.messages().isEmpty(), 10000);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The connection to the MQTT Broker was lost.")});
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY2(broker.restart(), qPrintable(broker.error()));
    }
};

TOLVEX_TEST_MAIN_GUI(BrkrStatusMonFrameBrokerTest)
#include "BrkrStatusMonFrameBrokerTest.moc"
