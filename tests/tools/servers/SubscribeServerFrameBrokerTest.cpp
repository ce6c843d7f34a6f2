/*
 * Runs the subscribe window against a live broker and compares what it shows with what was
 * published. One broker and one profile store serve the whole class, so the broker log grows from
 * test to test and log checks must allow for lines left by earlier ones. Each test builds its own
 * window, then goes through select, start and a publish helper in that order, because the window
 * can only start once a topic is chosen and the broker only delivers once it has the subscription.
 * The message count is waited for before text and counters are read.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "dialogs/OpenTopicDialog.h"
#include "mqtt/MQTTHandler.h"
#include "preferences/UserPreferences.h"
#include "tools/servers/SubscribeServerFrame.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tolvex::test;

namespace {
QPlainTextEdit* msgData(const SubscribeServerFrame* frame) {
    return namedChild<QPlainTextEdit>(frame, SubscribeServerFrame::MSG_DATA_NAME);
}
// A counter by the key of its label.
QLineEdit* counter(const SubscribeServerFrame& frame, const char* key) {
    return namedChild<QLineEdit>(&frame, key);
}
} // namespace

// The subscribe server against a real mosquitto, driven as a user drives it: Select, the profile and
// topic in the open-topic dialog, Start; what arrives is checked in the window's text and counters.
class SubscribeServerFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Members are destroyed in reverse order, so the database goes before the store that opened
    // it, and the broker goes last.
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;
    QTemporaryDir files;

    // The client id is the profile name with blanks turned into hyphens, "sub v4" giving "sub-v4".
    // The log searches in start() and in the tests rebuild the id by the same rule, so both must
    // change together. A failed QVERIFY in this or another helper returns from the helper only;
    // the calling test goes on, already marked as failed.
    void addProfile(const QString& name, int version, bool appendNumber = false) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = broker.plainPort();
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = QString(name).replace(' ', '-');
        p.appendNumToClientId = appendNumber;
        QVERIFY(db->addBroker(p, "default"));
    }
    // The profile must be in the group "default", where addProfile puts it. The qos argument is
    // used directly as the index in the combo box.
    void select(SubscribeServerFrame* frame, const QString& profile, const QString& topic, int qos = 1) {
        namedChild<QPushButton>(frame, TopicFormFrame::SelectCmd)->click();
        QTRY_VERIFY(onlyShownChild<OpenTopicDialog>(frame));
        OpenTopicDialog* d = onlyShownChild<OpenTopicDialog>(frame);
        FoldPanel* section = d->chooser()->section("default");
        QVERIFY(BrkrGroupPanel::listOf(section)->selectProfile(profile));
        d->chooser()->profilePicked(section);
        namedChild<QComboBox>(d, "dialog.topicstring")->setEditText(topic);
        namedChild<MyJComboBox>(d, "cb.qualityofservice")->setCurrentIndex(qos);
        namedChild<MyJButtonWithImage>(d, "OpenTopic")->click();
        // Start is disabled in a new window, so its becoming enabled shows that the dialog's
        // choice has reached the frame.
        QTRY_VERIFY(namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->isEnabled());
    }
    // Start and wait until the broker has the subscription.
    void start(SubscribeServerFrame* frame, const QString& profile) {
        // Counted before the click, since earlier tests may have subscribed with the same client
        // id. The search matches the beginning of an id, so "sub-v5-n" also finds ids with a
        // number appended, such as "sub-v5-n_3".
        const int before = broker.log().count("Received SUBSCRIBE from " + QString(profile).replace(' ', '-'));
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(frame->isRunning());
        // Without this wait a test could publish too early, and the broker would have no
        // subscriber to pass the messages to.
        QTRY_VERIFY_WITH_TIMEOUT(
            broker.log().count("Received SUBSCRIBE from " + QString(profile).replace(' ', '-')) > before, 8000);
    }
    // count messages "<prefix>0001" ... at QoS 1 from one mosquitto_pub.
    void publishLines(const QString& topic, const QString& prefix, int count) {
        // With -l, mosquitto_pub sends each line of its standard input as one message. Numbers are
        // padded to at least four digits: 7 becomes "0007", while 12345 would stay as it is.
        QProcess pub;
        pub.start("mosquitto_pub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", topic, "-q", "1", "-l"});
        QVERIFY(pub.waitForStarted());
        QByteArray lines;
        for (int i = 1; i <= count; ++i)
            lines += (prefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))).toUtf8() + '\n';
        pub.write(lines);
        // The end of input is what makes mosquitto_pub finish; the channel closes only after the
        // buffered lines are written. waitForFinished then blocks without running this thread's
        // event loop, so the window's timers and queued calls wait for the next QTRY.
        pub.closeWriteChannel();
        QVERIFY(pub.waitForFinished(30000));
        QCOMPARE(pub.exitCode(), 0);
    }
    // Takes payloads that publishLines cannot send, such as ones with line breaks or zero bytes.
    // An empty payload goes out with -n, which sends a zero-length message, and the file is not
    // used.
    void publishFile(const QString& topic, const QByteArray& bytes) {
        const QString path = files.filePath(QStringLiteral("payload.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing flushes the bytes, so the publishing process reads the whole payload.
        f.close();
        QStringList args{"-t", topic, "-q", "1"};
        args << (bytes.isEmpty() ? QStringList{"-n"} : QStringList{"-f", path});
        QVERIFY(broker.publish(args));
    }
    // Pending lines are put into the text first, because the message count can be ahead of it.
    // Empty lines are dropped, so a test that cares about them must split the text itself.
    static QStringList shown(SubscribeServerFrame* frame) {
        frame->showPendingLines();
        return msgData(frame)->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    static QString payloadOf(const QString& line) { return line.mid(24); } // after "yyyy/MM/dd HH:mm:ss.zzz "

private slots:
    void initTestCase() {
        // The broker must be up before profiles are added, as each one stores the broker's port.
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("sub v4", 4);
        addProfile("sub v5", 5);
        addProfile("sub v5 n", 5, true); // each run a client id of its own
    }
    // Runs before every test and data row, and so undoes the setting that
    // linesStayInArrivalOrderWhenNewAtTopIsOff changes.
    void init() { UserPreferences().setNewMessageAtTop(true); }

    void everyPublishedMessageGetsItsLine_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "sub v4";
        QTest::newRow("5") << "sub v5";
    }
    void everyPublishedMessageGetsItsLine() {
        QFETCH(QString, profile);
        RecordingBoxes boxes;
        SubscribeServerFrame frame(1);
        QVERIFY(!namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        select(&frame, profile, "load/" + profile + "/#");
        QVERIFY(frame.windowTitle().contains("[S1] - load/" + profile + "/# on " + profile));
        start(&frame, profile);
        publishLines("load/" + profile + "/x", "m", 1000);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(1000), 10000);
        const QStringList lines = shown(&frame);
        QCOMPARE(lines.size(), 1000);
        QCOMPARE(counter(frame, "lbl.totalmessagesretrieve")->text(), QString("1000"));
        // Newest at the top; each line a time stamp and its payload.
        const QRegularExpression stamp(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3} m\d{4}$)");
        for (int i = 0; i < 1000; ++i) {
            QVERIFY2(stamp.match(lines[i]).hasMatch(), qPrintable(lines[i]));
            QCOMPARE(payloadOf(lines[i]), QStringLiteral("m%1").arg(1000 - i, 4, 10, QLatin1Char('0')));
        }
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame.isRunning());
        QVERIFY(broker.waitForLog("Client " + QString(profile).replace(' ', '-') + " disconnected."));
        QVERIFY(boxes.messages().isEmpty());
    }

    void linesStayInArrivalOrderWhenNewAtTopIsOff() {
        UserPreferences().setNewMessageAtTop(false);
        SubscribeServerFrame frame(2);
        select(&frame, "sub v4", "order/t");
        start(&frame, "sub v4");
        publishLines("order/t", "o", 20);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(20), 8000);
        const QStringList lines = shown(&frame);
        QCOMPARE(lines.size(), 20);
        QCOMPARE(payloadOf(lines.first()), QString("o0001"));
        QCOMPARE(payloadOf(lines.last()), QString("o0020"));
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
    }

    void theTextKeepsTheNewestLinesAndCountsStayExact() {
        RecordingBoxes boxes;
        SubscribeServerFrame frame(3);
        select(&frame, "sub v5", "many/t", 0);
        start(&frame, "sub v5");
        // 700 messages more than the text may hold, so the oldest 700 must have dropped out. The
        // last line is then number sent - MAX_LINES + 1 = 701, shown as "n0701", while the counter
        // still gives the full number sent.
        const int sent = SubscribeServerFrame::MAX_LINES + 700;
        publishLines("many/t", "n", sent);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(sent), 15000);
        const QStringList lines = shown(&frame);
        QCOMPARE(frame.shownLines(), SubscribeServerFrame::MAX_LINES);
        QCOMPARE(lines.size(), SubscribeServerFrame::MAX_LINES);
        QCOMPARE(payloadOf(lines.first()), QStringLiteral("n%1").arg(sent));
        QCOMPARE(payloadOf(lines.last()),
                 QStringLiteral("n%1").arg(sent - SubscribeServerFrame::MAX_LINES + 1, 4, 10, QLatin1Char('0')));
        QCOMPARE(counter(frame, "lbl.totalmessagesretrieve")->text(), QString::number(sent));
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(boxes.messages().isEmpty());
    }

    void hostilePayloadsShowAsOneEntryEach() {
        SubscribeServerFrame frame(4);
        select(&frame, "sub v4", "odd/t");
        start(&frame, "sub v4");
        publishFile("odd/t", QByteArray());                          // empty
        publishFile("odd/t", QByteArray("\xEF\xBB\xBF{\"a\":1}"));   // BOM
        // The length is given because the zero byte would otherwise end the string after "bin": 3
        // letters, 3 bytes and 4 characters of " end" make 10.
        publishFile("odd/t", QByteArray("bin\x00\x01\xFF end", 10)); // binary
        publishFile("odd/t", QByteArray("one\r\ntwo\rthree\n"));     // CR LF mix
        publishFile("odd/t", QByteArray(5000, 'x'));                 // long: cut for display
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(5), 8000);
        frame.showPendingLines();
        QCOMPARE(frame.shownLines(), 5);
        const QStringList lines = msgData(&frame)->toPlainText().split('\n');
        // Newest first: the long one, then three lines of the CR LF mix, the binary, the BOM, the empty one.
        QCOMPARE(payloadOf(lines[0]).size(), SubscribeServerView::DISPLAY_BYTES);
        QCOMPARE(payloadOf(lines[1]), QString("one"));
        QCOMPARE(lines[2], QString("two"));
        QCOMPARE(lines[3], QString("three"));
        QCOMPARE(lines[4], QString());
        // The bytes 0 and 1 each show as a replacement character.
        QVERIFY2(payloadOf(lines[5]).startsWith("bin\uFFFD\uFFFD"), qPrintable(lines[5]));
        QCOMPARE(payloadOf(lines[6]), QString("\uFEFF{\"a\":1}"));
        QCOMPARE(lines[7].size(), 24); // the empty payload: time stamp and a blank
        QVERIFY(lines[7].endsWith(' '));
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
    }

    void theRateIsMessagesPerElapsedSecond() {
        SubscribeServerFrame frame(5);
        select(&frame, "sub v4", "rate/t");
        start(&frame, "sub v4");
        publishLines("rate/t", "r", 3);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(3), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(counter(frame, "lbl.elapsedtime")->text(), QString("2"), 5000);
        // 3 messages in 2 seconds give 1.50. No events run between the two checks, so the rate is
        // read while the elapsed time still shows 2.
        QCOMPARE(counter(frame, "lbl.messagespersecond")->text(), QString("1.50"));
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isActivityTimerActive(), 2500); // stops at its next tick
    }

    void aQuickStopAndStartDropsTheOldRun() {
        RecordingBoxes boxes;
        SubscribeServerFrame frame(6);
        // This profile appends a number to the client id, so the old and new runs can overlap.
        // With one shared id the broker would throw out the old connection when the new one
        // arrives, and no normal disconnect would be logged.
        select(&frame, "sub v5 n", "quick/t");
        const QRegularExpression gone("Client sub-v5-n_\\d+ disconnected\\.");
        const int before = int(broker.log().count(gone));
        start(&frame, "sub v5 n");
        publishLines("quick/t", "a", 50);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(50), 5000);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        // No events are processed between the two clicks, so the new run begins without waiting
        // for the old one to wind down.
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY(frame.isRunning());
        QCOMPARE(frame.getMsgCount(), qint64(0));
        QVERIFY(msgData(&frame)->toPlainText().isEmpty());
        // The old worker went with a normal disconnect; the new one subscribed.
        QTRY_VERIFY_WITH_TIMEOUT(broker.log().count(gone) > before, 8000);
        // A fixed 2 is enough because no other test uses this profile: one subscription from
        // start() and one from the second click.
        QTRY_VERIFY_WITH_TIMEOUT(broker.log().count("Received SUBSCRIBE from sub-v5-n") >= 2, 8000);
        QTest::qWait(300);
        publishLines("quick/t", "b", 7);
        QTRY_COMPARE_WITH_TIMEOUT(frame.getMsgCount(), qint64(7), 5000);
        // Gives late messages of the old run time to show up in the count, and lets at least one
        // tick pass for the check below.
        QTest::qWait(1200);
        QCOMPARE(frame.getMsgCount(), qint64(7));
        QVERIFY(frame.isActivityTimerActive());
        // One activity timer: one tick per second since the second Start, not two.
        const int ticks = counter(frame, "lbl.elapsedtime")->text().toInt();
        // After 1700 ms, for example, only 1 tick is allowed; a second timer left over from the
        // old run would push the number above that.
        QVERIFY2(ticks >= 1 && ticks <= sinceStart.elapsed() / 1000,
                 qPrintable(counter(frame, "lbl.elapsedtime")->text()));
        for (const QString& line : shown(&frame))
            QVERIFY(payloadOf(line).startsWith('b'));
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(boxes.messages().isEmpty());
    }

    void closingWhileRunningDisconnectsNormally() {
        RecordingBoxes boxes;
        // On the heap because closing deletes the window; the guard turns null when that has
        // happened, and the frame must not be touched afterwards.
        auto* frame = new SubscribeServerFrame(7);
        QPointer<SubscribeServerFrame> guard(frame);
        select(frame, "sub v4", "close/#");
        const int before = broker.log().count("Client sub-v4 disconnected.");
        start(frame, "sub v4");
        QProcess flood;
        flood.start("mosquitto_pub",
                    {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", "close/f", "-l", "-q", "0"});
        QVERIFY(flood.waitForStarted());
        // The input channel stays open until the disconnect has been seen, so the publisher cannot
        // end by itself and the window closes with traffic under way.
        flood.write(QByteArray("zz\n").repeated(100000));
        QTRY_VERIFY_WITH_TIMEOUT(frame->getMsgCount() > 0, 5000);
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(broker.log().count("Client sub-v4 disconnected.") > before, 8000);
        flood.closeWriteChannel();
        flood.waitForFinished(10000);
        QVERIFY(boxes.messages().isEmpty());
    }

    // Ends any handlers still left, also after a failed test, while the broker is still there.
    void cleanupTestCase() { QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000))); }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here.
TOLVEX_TEST_MAIN_GUI(SubscribeServerFrameBrokerTest)
#include "SubscribeServerFrameBrokerTest.moc"
