/*
 * Drives the ping window against three local mosquitto brokers: one that works normally, one that
 * accepts messages but delivers none, and one that refuses publishes. initTestCase starts them and
 * stores the profiles in a database that the tests share. A test then builds its own frame, calls
 * select, sets the ticks where the defaults do not suit, starts a run and reads the result fields
 * and the received count. select has to come before Start, because Start stays disabled until a
 * topic is chosen. RecordingBoxes collects the message boxes, so that a test can also demand that
 * none appeared.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/MqttTimings.h"
#include "tools/broker/PingBrokerFrame.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace tolvex::test;

namespace {
// The values are the row numbers passed to checkBox and resultField, so their order must match the
// rows of the frame. One to HundredThousand (1 to 6) are contiguous because tick loops over that
// range; Connection and Disconnection lie outside it.
enum Row { Connection = 0, One, Ten, Hundred, Thousand, TenThousand, HundredThousand, Disconnection };
}

// The ping tool against a real mosquitto, driven as a user drives it: Select, the profile and the
// topic's QoS and retained flag in the dialog, the tests ticked, Start.
class PingBrokerFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Anonymous clients may publish and subscribe, but nothing is delivered to them: messages vanish.
    MosquittoFixture silent_{MosquittoFixture::Options{true, "topic write #\n"}};
    // Anonymous clients may not publish: this broker closes a publisher's connection when it tries.
    MosquittoFixture refusing_{MosquittoFixture::Options{true, "topic read #\n"}};
    // Declared before db, so that on destruction the database handle goes first and the fixture
    // that created it second.
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    // The client id is the name with its blanks turned into hyphens: "ping fixed id" connects as
    // ping-fixed-id. With appendNumber false that id stays predictable, which
    // closingWhileRunningDisconnectsNormally needs to find it in the broker log.
    void addProfile(const QString& name, int version, quint16 port, bool appendNumber = true) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = port;
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = QString(name).replace(' ', '-');
        p.appendNumToClientId = appendNumber;
        QVERIFY(db->addBroker(p, "default"));
    }
    // The frame makes its dialog on Select and drops it once the dialog hides.
    static OpenTopicForPingDialog* selectionDialog(PingBrokerFrame* frame) {
        return frame->findChild<OpenTopicForPingDialog*>();
    }
    static QLineEdit* pingMsgSize(PingBrokerFrame& frame) { return namedChild<QLineEdit>(&frame, "lbl.pingmsgsize"); }
    static QLineEdit* msgReceived(PingBrokerFrame& frame) {
        return namedChild<QLineEdit>(&frame, "lbl.status.messagesreceived");
    }
    // Leaves the frame ready to start. The dialog may not exist yet when the click returns, hence
    // the wait before it is touched; the wait at the end shows that the frame has taken over the
    // topic. qos is used directly as the index in the combo box. A failing check normally leaves
    // just this helper: the test is marked as failed, but its caller goes on.
    void select(PingBrokerFrame* frame, const QString& profile, int qos = 1, bool retained = false) {
        namedChild<QPushButton>(frame, TopicFormFrame::SelectCmd)->click();
        QTRY_VERIFY(selectionDialog(frame) && selectionDialog(frame)->isVisible());
        OpenTopicForPingDialog* d = selectionDialog(frame);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        namedChild<MyJComboBox>(d, "cb.qualityofservice")->setCurrentIndex(qos);
        namedChild<QCheckBox>(d, "cb.retained")->setChecked(retained);
        namedChild<QPushButton>(d, "Go")->click();
        QTRY_VERIFY(namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->isEnabled());
    }
    // Sets the six message rows both ways, so a row that was on by default or from an earlier call
    // is switched off unless listed. With {Ten}, row 2 is on and rows 1 and 3 to 6 are off.
    // Connection and Disconnection keep their state.
    static void tick(PingBrokerFrame* frame, const QList<int>& rows) {
        for (int row = One; row <= HundredThousand; ++row)
            frame->checkBox(row)->setChecked(rows.contains(row));
    }
    // The frame must report running as soon as the click returns; without that check a Start that
    // did nothing would look like a run that had already ended. The wait then keeps the event loop
    // turning, which the run needs to make progress.
    static void runToEnd(PingBrokerFrame* frame, int timeoutMs = 20000) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(frame->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isRunning(), timeoutMs);
    }
    // True for a number from 0 up to but not including 20, written in the default locale. An empty
    // field fails to parse, so this also proves that a result was filled in.
    static bool isSeconds(const QString& text) {
        bool ok = false;
        // The field may leave out the zero before the decimal point, so ".012" is parsed as
        // "0.012".
        const double value = QLocale().toDouble(text.startsWith(QLocale().decimalPoint()) ? '0' + text : text, &ok);
        return ok && value >= 0 && value < 20;
    }

private slots:
    // If a broker cannot start, the check returns here with its error text, and Qt Test then skips
    // the test functions.
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY2(silent_.start(), qPrintable(silent_.error()));
        QVERIFY2(refusing_.start(), qPrintable(refusing_.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("ping v4", 4, broker.plainPort());
        addProfile("ping v5", 5, broker.plainPort());
        addProfile("ping fixed id", 4, broker.plainPort(), false);
        // With hyphens this id has 26 characters, so it is past 23 even before a number is
        // appended.
        addProfile("ping with a long client id", 5, broker.plainPort()); // the number is cut off at 23
        addProfile("ping silent", 4, silent_.plainPort());
        addProfile("ping refused", 4, refusing_.plainPort());
    }

    void defaultRunReportsItsRoundTrips_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "ping v4";
        QTest::newRow("5") << "ping v5";
        QTest::newRow("fixed client id") << "ping fixed id";
        QTest::newRow("long client id") << "ping with a long client id";
    }
    // Ticks nothing itself, so it also pins the defaults of a new frame: connection, 1, 10, 100
    // and disconnection are on, the three larger tests off. The count must therefore be 1 + 10 +
    // 100 = 111.
    void defaultRunReportsItsRoundTrips() {
        QFETCH(QString, profile);
        RecordingBoxes boxes;
        PingBrokerFrame frame(1);
        QVERIFY(!namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled()); // no topic yet
        QVERIFY(namedChild<QPushButton>(&frame, TopicFormFrame::SelectCmd)->isEnabled());
        select(&frame, profile);
        // select never enters a topic, so this one is what the dialog offers by itself.
        QVERIFY(frame.windowTitle().endsWith("brantwick/tolvex/ping on " + profile));
        runToEnd(&frame);
        for (int row : {Connection, One, Ten, Hundred, Disconnection})
            QVERIFY2(isSeconds(frame.resultField(row)->text()), qPrintable(frame.resultField(row)->text()));
        for (int row : {Thousand, TenThousand, HundredThousand})
            QVERIFY(frame.resultField(row)->text().isEmpty());
        QCOMPARE(msgReceived(frame)->text(), QString("111"));
        QVERIFY2(boxes.messages().isEmpty(), qPrintable(boxes.texts().join('\n')));
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled() &&
                namedChild<QPushButton>(&frame, TopicFormFrame::SelectCmd)->isEnabled());
        // The tests publish below the chosen topic, each on a subtopic named after its number of
        // messages.
        for (const char* suffix : {"one", "ten", "hundred"})
            QVERIFY(broker.log().contains(QString("brantwick/tolvex/ping/") + suffix));
    }

    // A broker hands a stored message to a new subscriber at once. If such a message were counted,
    // the total would rise above the 111 that the runs themselves send.
    void retainedMessagesNeverEnterACount() {
        // A message kept from elsewhere, and the runs' own retained messages, on the test topics.
        QVERIFY(broker.publishText("brantwick/tolvex/ping/ten", "kept", 1, true));
        QVERIFY(broker.publishText("brantwick/tolvex/ping/one", "kept", 1, true));
        RecordingBoxes boxes;
        PingBrokerFrame frame(2);
        select(&frame, "ping v5", 1, true);
        // The second run subscribes to topics on which the first has left its own retained
        // messages.
        for (int run = 0; run < 2; ++run) {
            runToEnd(&frame);
            QCOMPARE(msgReceived(frame)->text(), QString("111"));
            QCOMPARE(frame.totalMsgReceived(), qint64(111));
            QVERIFY(isSeconds(frame.resultField(Hundred)->text()));
        }
        QVERIFY2(boxes.messages().isEmpty(), qPrintable(boxes.texts().join('\n')));
        // An empty retained message removes the stored one, so the following tests find these
        // topics bare.
        for (const char* suffix : {"one", "ten", "hundred"}) // clean up
            QVERIFY(broker.publish({"-t", QString("brantwick/tolvex/ping/") + suffix, "-n", "-r"}));
    }

    void aSizeThatIsNoNumberOrTooLargeStartsNothing_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("box");
        QTest::newRow("letters") << "12a"
                                 << "Error: Invalid number.";
        QTest::newRow("empty") << "   "
                               << "Error: Invalid number.";
        QTest::newRow("too large") << "2000000"
                                   << "The ping message size may be at most 1048576 bytes.";
    }
    // The size is checked when Start is clicked. A bad one must leave the frame idle with Start
    // still enabled, so that the user can correct the text and try again. The limit in the last
    // row is 1024 * 1024 = 1048576 bytes.
    void aSizeThatIsNoNumberOrTooLargeStartsNothing() {
        QFETCH(QString, size);
        QFETCH(QString, box);
        RecordingBoxes boxes;
        PingBrokerFrame frame(3);
        select(&frame, "ping v4");
        pingMsgSize(frame)->setText(size);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(!frame.isRunning());
        QTRY_COMPARE(boxes.texts(), QStringList{box});
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
    }

    // Size 0 is valid and sends messages without payload. As they are not retained, the broker
    // delivers them like others, so the full ten must be counted.
    void blanksAroundTheSizeAndAnEmptyPayloadWork() {
        RecordingBoxes boxes;
        PingBrokerFrame frame(4);
        select(&frame, "ping v4", 0);
        tick(&frame, {Ten});
        pingMsgSize(frame)->setText("  0 ");
        runToEnd(&frame);
        QCOMPARE(msgReceived(frame)->text(), QString("10"));
        QVERIFY(isSeconds(frame.resultField(Ten)->text()));
        QVERIFY(frame.resultField(One)->text().isEmpty());
        QVERIFY(boxes.messages().isEmpty());
    }

    // The frame still connects and disconnects, since the one message comes back; just the two
    // times are left out.
    void uncheckedConnectionAndDisconnectionStayEmpty() {
        PingBrokerFrame frame(5);
        select(&frame, "ping v4");
        frame.checkBox(Connection)->setChecked(false);
        frame.checkBox(Disconnection)->setChecked(false);
        tick(&frame, {One});
        runToEnd(&frame);
        QVERIFY(frame.resultField(Connection)->text().isEmpty());
        QVERIFY(frame.resultField(Disconnection)->text().isEmpty());
        QVERIFY(isSeconds(frame.resultField(One)->text()));
        QCOMPARE(msgReceived(frame)->text(), QString("1"));
    }

    // Stops the large test once its first message has been counted, then runs 1 and 10 on the same
    // frame. The total must be 1 + 10 = 11, with nothing carried over.
    void stopAndStartAgainKeepsOnlyTheNewRun() {
        RecordingBoxes boxes;
        PingBrokerFrame frame(6);
        select(&frame, "ping v4", 0);
        tick(&frame, {HundredThousand});
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.totalMsgReceived() > 0, 10000);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame.isRunning());
        // Read before the next run overwrites the field; the check near the end shows that Stop
        // had left a count there.
        const QString atStop = msgReceived(frame)->text();
        tick(&frame, {One, Ten});
        runToEnd(&frame);
        // The stopped run's later counts and its disconnect report changed nothing of the new run.
        QCOMPARE(msgReceived(frame)->text(), QString("11"));
        QVERIFY(frame.resultField(HundredThousand)->text().isEmpty());
        QVERIFY(isSeconds(frame.resultField(Ten)->text()));
        QVERIFY(!atStop.isEmpty());
        QVERIFY(boxes.messages().isEmpty());
    }

    void aTestWhoseMessagesNeverArriveEndsTheRunWithOneBox_data() {
        QTest::addColumn<int>("qos");
        QTest::newRow("QoS 0") << 0;
        QTest::newRow("QoS 1") << 1;
    }
    // Nothing comes back from this broker, so the test of 10 can end only through the idle limit,
    // shortened here to 1500 ms. The run then gives up: the test of 100 is never published, yet
    // the disconnection is still timed.
    void aTestWhoseMessagesNeverArriveEndsTheRunWithOneBox() {
        QFETCH(int, qos);
        MqttTimings::setPingTestIdleMsForTests(1500);
        RecordingBoxes boxes;
        PingBrokerFrame frame(7);
        select(&frame, "ping silent", qos);
        tick(&frame, {Ten, Hundred});
        runToEnd(&frame, 15000);
        // The limit is static and would carry over into later tests. It is restored before the
        // checks, because a failing check returns from the function at once.
        MqttTimings::setPingTestIdleMsForTests(MqttTimings::DEFAULT_PING_TEST_IDLE_MS);
        // Leaves time for a second box to appear before the boxes are counted.
        QTest::qWait(300);
        QCOMPARE(boxes.messages().size(), 1);
        QVERIFY2(boxes.texts().first().contains("The test of 10 messages received 0 of them"),
                 qPrintable(boxes.texts().first()));
        QVERIFY(frame.resultField(Ten)->text().isEmpty());
        QVERIFY(frame.resultField(Hundred)->text().isEmpty()); // the run ended with the first
        QVERIFY(isSeconds(frame.resultField(Disconnection)->text()));
        QVERIFY(!silent_.log().contains("brantwick/tolvex/ping/hundred"));
    }

    // Subscribing is allowed on this broker and publishing is not, so it is the publisher that
    // fails. The box must speak of the connection rather than of messages that did not arrive, and
    // the test of 100 must not begin.
    void aPublisherThatFailsEndsTheRunWithItsBox() {
        RecordingBoxes boxes;
        PingBrokerFrame frame(9);
        select(&frame, "ping refused", 1);
        tick(&frame, {Ten, Hundred});
        runToEnd(&frame, 15000); // long before the idle limit of a test
        QTest::qWait(300);
        QCOMPARE(boxes.messages().size(), 1);
        QVERIFY2(boxes.texts().first().contains("connection"), qPrintable(boxes.texts().first()));
        QVERIFY(frame.resultField(Ten)->text().isEmpty());
        QVERIFY(isSeconds(frame.resultField(Disconnection)->text()));
        QVERIFY(!refusing_.log().contains("brantwick/tolvex/ping/hundred"));
    }

    void closingWhileRunningDisconnectsNormally() {
        RecordingBoxes boxes;
        // On the heap because closing the frame deletes it; guard turns null when that has
        // happened.
        auto* frame = new PingBrokerFrame(8);
        QPointer<PingBrokerFrame> guard(frame);
        select(frame, "ping fixed id", 1);
        tick(frame, {HundredThousand});
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame->totalMsgReceived() > 0, 10000);
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        // The frame uses two clients, the second with _pub added to the id. mosquitto writes this
        // wording for a client that sent a DISCONNECT and a different one for a connection that
        // just dropped, so both lines together prove an orderly end.
        QVERIFY(broker.waitForLog("Client ping-fixed-id disconnected.", 10000));
        QVERIFY(broker.waitForLog("Client ping-fixed-id_pub disconnected.", 10000));
        QVERIFY(boxes.messages().isEmpty());
    }

    // Runs while the brokers are still up, as they are members and are destroyed later. It allows
    // the remaining clients five seconds to finish.
    void cleanupTestCase() { QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000))); }
};

TOLVEX_TEST_MAIN_GUI(PingBrokerFrameBrokerTest)
#include "PingBrokerFrameBrokerTest.moc"
