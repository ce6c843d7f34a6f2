/*
 * Drives the data chart window the way a user does, through its Start button and selection dialog,
 * against a broker process, and compares the charted values with the payloads sent. One broker,
 * one profile store and one payload folder serve the whole run; initTestCase() prepares them
 * before the tests call start() and publish(). Since the broker's log keeps growing over the run,
 * a log count is read before the action that should add a line, and the wait is for one line more.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"
#include "support/ToolWindowParts.h"
#include "tools/visual/ChartWindowParts.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/visual/ToolChartArea.h"
#include "tools/visual/ToolTimeChart.h"
#include "tools/visual/VisualizeMessageDataFrame.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QComboBox>
#include <QDateTimeAxis>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tolvex::test;

// The data chart against a real mosquitto: the number each payload carries, and only those, on the line.
class VisualizeMessageDataFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Holds one file per published payload and is removed with the test object.
    QTemporaryDir payloads_;
    // Declared before db because members are destroyed in reverse order: the database handle goes
    // first, then the fixture it came from.
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;
    int published_ = 0;

    // The client id is the profile name with dashes, so "vmd v4" connects as "vmd-v4". start() and
    // the tests build the same string again to find this client in the broker's log, so the
    // replacement must stay the same in those places.
    void addProfile(const QString& name, int version) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = broker.plainPort();
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = QString(name).replace(' ', '-');
        p.appendNumToClientId = false;
        // QVERIFY leaves only this helper when it fails; the calling slot runs on, with the test
        // already marked as failed.
        QVERIFY(db->addBroker(p, "default"));
    }

    // Start, pick profile, topic, data type and field in the selection dialog, Go: what the user does.
    void start(VisualizeMessageDataFrame* frame, const QString& profile, const QString& topic, int type,
               const QString& field) {
        // The next line looks for the dialog after click() has returned, so the dialog must not
        // hold the click in an event loop of its own.
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY(onlyShownChild<TopicDataToMonitorDialog>(frame));
        TopicDataToMonitorDialog* d = onlyShownChild<TopicDataToMonitorDialog>(frame);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        topicBox(d)->setEditText(topic);
        dataTypeBox(d)->setCurrentIndex(type);
        fieldTagField(d)->setText(field);
        // The text mosquitto logs for a subscription: client id, QoS, topic, for example "vmd-v4 1
        // data/raw_3.1.1".
        const QString subscribed = QString(profile).replace(' ', '-') + " 1 " + topic;
        // The same line may already be in the log when a test starts twice on one topic. Waiting
        // for one more makes sure this subscription is in place before anything is published; a
        // message sent earlier would not reach the chart.
        const int before = broker.logCount(subscribed);
        goButton(d)->click();
        QVERIFY(frame->isRunning());
        QVERIFY(broker.waitForLogCount(subscribed, before + 1));
    }
    // The payload's bytes as they are, through a file.
    void publish(const QString& topic, const QByteArray& payload) {
        // The counter gives each payload a file name of its own: 1, 2, 3 and so on.
        const QString file = payloads_.filePath(QString::number(++published_));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(payload);
        // Closing flushes the buffered bytes, which must be on disk before the publishing client
        // reads the file.
        f.close();
        QVERIFY2(broker.publish({"-t", topic, "-q", "1", "-f", file}), qPrintable(broker.error()));
    }
    // Keeps y and drops x, so a comparison covers the values and their order but not their times.
    static QList<double> valuesOf(const VisualizeMessageDataFrame* frame) {
        QList<double> values;
        for (const QPointF& p : frame->points().points())
            values << p.y();
        return values;
    }

private slots:
    // The order matters: addProfile() asks the running broker for its port and writes through the
    // open database.
    void initTestCase() {
        QVERIFY(payloads_.isValid());
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("vmd v4", 4);
        addProfile("vmd v5", 5);
    }

    // Each payload in turn, then an end mark: the line holds exactly the accepted values, in order.
    void chartsTheNumberOfEachPayload_data() {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QList<double>>("charted");
        QTest::addColumn<QByteArray>("endMark");
        const QByteArray latin1("21.5\xb0"); // a degree sign in Latin-1
        // White space around the number and a leading UTF-8 byte order mark are ignored: "
        // -2.5e1\r\n" gives -25. What remains must be a finite decimal number as a whole, so
        // "21,5", "0x10", "inf" and 21.5 followed by a stray byte give nothing.
        QTest::newRow("raw 3.1.1") << "vmd v4" << int(TopicDataToMonitorDialog::RAW) << ""
                                   << QList<QByteArray>{"21.5",
                                                        "  -2.5e1\r\n",
                                                        "21,5",
                                                        "",
                                                        "NaN",
                                                        "0x10",
                                                        "warm",
                                                        latin1,
                                                        allByteValues(),
                                                        "inf",
                                                        "\xEF\xBB\xBF"
                                                        "42",
                                                        "\r\n7\n"}
                                   << QList<double>{21.5, -25, 42, 7, 99} << QByteArray("99");
        // The element name must match exactly: <temperature> is not <temp>. The document that
        // yields 8 holds \xe9 bytes, which are not valid UTF-8 there but fit the encoding it
        // declares. An element filled by an external entity brings no value.
        QTest::newRow("xml 5") << "vmd v5" << int(TopicDataToMonitorDialog::XML) << "temp"
                               << QList<QByteArray>{"<r><temp unit=\"C\">21.5</temp></r>",
                                                    "<r><temperature>3</temperature></r>",
                                                    "<temp></temp>",
                                                    "<temp>NaN</temp>",
                                                    "<temp>0x10</temp>",
                                                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                                    "<r><n>\xe9t\xe9</n><temp>\r\n 8 \n</temp></r>",
                                                    "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                                                    "<r><temp>&e;</temp></r>",
                                                    allByteValues()}
                               << QList<double>{21.5, 8, 99} << QByteArray("<temp>99</temp>");
        // Only a JSON number directly in the top-level object counts; the string "21.5", a nested
        // object and an array are passed over. The stray \xf6 byte in another member does not stop
        // -3 from being charted.
        QTest::newRow("json 3.1.1") << "vmd v4" << int(TopicDataToMonitorDialog::JSON) << "temp"
                                    << QList<QByteArray>{"{\"temp\": 21.5}",
                                                         "{\"temp\": \"21.5\"}",
                                                         "{\"x\": {\"temp\": 1}}",
                                                         "[{\"temp\": 1}]",
                                                         "{\"temp\": NaN}",
                                                         "{\"temp\": 0x10}",
                                                         "{\"temp\": true}",
                                                         "{\r\n\"name\": \"K\xf6ln\",\r\n\"temp\": -3\n}",
                                                         "\xEF\xBB\xBF{\"temp\": 2e2}",
                                                         allByteValues()}
                                    << QList<double>{21.5, -3, 200, 99} << QByteArray("{\"temp\": 99}");
        // Nothing is to be charted for a blank field, so there is no end mark to wait for and the
        // test takes its isEmpty() branch.
        QTest::newRow("json blank field 5")
            << "vmd v5" << int(TopicDataToMonitorDialog::JSON) << ""
            << QList<QByteArray>{"{\"temp\": 21.5}", "{\"\": 4}"} << QList<double>{} << QByteArray();
    }
    void chartsTheNumberOfEachPayload() {
        QFETCH(QString, profile);
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QList<double>, charted);
        QFETCH(QByteArray, endMark);
        RecordingBoxes boxes;
        VisualizeMessageDataFrame frame(1);
        QVERIFY(frame.windowTitle().endsWith("[VMD1]"));
        // The row name makes the topic, so rows sharing a profile still have separate
        // subscriptions: "json 3.1.1" listens on data/json_3.1.1.
        const QString topic = "data/" + QString(QTest::currentDataTag()).replace(' ', '_');
        start(&frame, profile, topic, type, field);
        QVERIFY(frame.windowTitle().endsWith("[VMD1] : " + profile));
        // One value per millisecond is charted: each payload waits for the value before it to arrive.
        for (const QByteArray& payload : sent) {
            const qint64 before = frame.valuesReceived();
            publish(topic, payload);
            // A payload that carries no number brings no value: then the wait only paces the next one.
            (void)QTest::qWaitFor([&] { return frame.valuesReceived() > before; }, 300);
        }
        if (endMark.isEmpty()) {
            QTest::qWait(500);
            QVERIFY(chartAreaOf(&frame)->logoIsShown());
            QCOMPARE(frame.valuesReceived(), 0);
        } else {
            publish(topic, endMark);
            // 99 is the last expected value, so reaching the count means the earlier payloads are
            // done. A value charted in excess either pushes the counter past the expected size or
            // leaves something other than 99 at the end, and one of the two checks fails.
            QTRY_VERIFY_WITH_TIMEOUT(frame.valuesReceived() == charted.size(), 5000);
            QCOMPARE(valuesOf(&frame), charted);
            QTRY_COMPARE(frame.chart()->line(0)->count(), charted.size());
            QCOMPARE(frame.chart()->line(0)->name(), topic);
            QVERIFY(!lastRefreshedField(&frame)->text().isEmpty());
        }
        // Payloads without a number must be dropped silently, with no message box.
        QVERIFY(boxes.messages().isEmpty());
        const QString disconnected = "Client " + QString(profile).replace(' ', '-') + " disconnected.";
        // Earlier rows with this profile have logged the same line. Waiting for a new one also
        // keeps the next row from connecting under a client id that is still in use.
        const int gone = broker.logCount(disconnected);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(broker.waitForLogCount(disconnected, gone + 1));
    }

    // Stop keeps the chart and takes nothing more; Start again makes a new line at the first new value;
    // Close while running ends with a normal disconnect.
    void stopStartAgainAndClose() {
        RecordingBoxes boxes;
        // On the heap because closing is expected to delete the frame, which the guard pointer
        // shows at the end.
        auto* frame = new VisualizeMessageDataFrame(2);
        QPointer<VisualizeMessageDataFrame> guard(frame);
        start(frame, "vmd v5", "data/life", TopicDataToMonitorDialog::RAW, {});
        publish("data/life", "1");
        QTRY_COMPARE(frame->valuesReceived(), 1);
        QTRY_VERIFY(frame->chart() && frame->chart()->line(0)->count() == 1);
        // After the first value the time axis spans one minute.
        QCOMPARE(frame->chart()->timeAxis()->max().toMSecsSinceEpoch() -
                     frame->chart()->timeAxis()->min().toMSecsSinceEpoch(),
                 qint64(60000));
        const QString disconnected = "Client vmd-v5 disconnected.";
        // Raised by one before each of the two waits, so the last wait asks for the second
        // disconnect and not the first again.
        int gone = broker.logCount(disconnected);
        namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->isEnabled());
        publish("data/life", "2"); // the worker may still be connected for a moment
        QVERIFY(broker.waitForLogCount(disconnected, ++gone));
        // Leaves time for a late "2" to be handled before the counter is checked to be still 1.
        QTest::qWait(200);
        // Once a new chart may have replaced this one, the pointer is only compared, no longer
        // dereferenced.
        ToolTimeChart* old = frame->chart();
        QCOMPARE(frame->valuesReceived(), 1);
        QCOMPARE(old->line(0)->count(), 1);

        start(frame, "vmd v5", "data/life", TopicDataToMonitorDialog::RAW, {});
        QTest::qWait(200);
        QCOMPARE(frame->chart(), old); // kept until the first new value
        publish("data/life", "3");
        QTRY_VERIFY(frame->chart() != old && frame->chart() && frame->chart()->line(0)->count() == 1);
        QCOMPARE(frame->chart()->line(0)->at(0).y(), 3.0);

        QVERIFY(frame->close());
        // The macro keeps events running while it polls, so a deferred deletion can take place.
        QTRY_VERIFY(guard.isNull());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(broker.waitForLogCount(disconnected, ++gone));
        QVERIFY(boxes.messages().isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
TOLVEX_TEST_MAIN_GUI(VisualizeMessageDataFrameBrokerTest)
#include "VisualizeMessageDataFrameBrokerTest.moc"
