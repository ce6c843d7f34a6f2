/*
 * Runs the publish window against a local mosquitto and compares three views of a run: the
 * window's total field, its message count and what an independent mosquitto_sub process received.
 * A typical test makes a profile with its own client ID, waits until the subscriber is ready,
 * fills the form, clicks Start and waits for the end of the run. Subscribing first matters, as
 * messages sent earlier would be missed. The broker, the temporary folder and the profile counter
 * are shared by the tests, and the last test stops the broker for good.
 */
#include "support/BrokerStoreFixture.h"
#include "support/HangWatchdog.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "db/BackupFileDB.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "tools/servers/PublishServerFrame.h"
#include "utils/handlers/IO.h"

#include <QAction>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvex::test;

namespace {

// Loads the English texts whatever the locale of the machine is; the backup database needs a
// bundle when it is built.
LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

// A mosquitto_sub of its own process that ends after count messages, one line per message in format.
// MQTT 5 shows the retained flag as published; 3.1.1 (v311) keeps up with a flood at QoS 2.
class Subscriber {
public:
    // Starts the process at once; callers still have to wait for ready(). The serial number gives
    // the process a client ID of its own, by which its SUBSCRIBE line is found in the broker's
    // log.
    Subscriber(MosquittoFixture& broker, const QString& topic, int count, const QString& format, bool v311 = false)
        : broker_(broker), id_("sub-" + QString::number(++serial)) {
        // Subscribing at QoS 2 leaves the published QoS visible, because a broker delivers at the
        // lower of the two levels. The -W limit of 30 seconds ends the process even if fewer than
        // count messages arrive.
        QStringList args{"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()),
                         "-i", id_,         "-t", topic,
                         "-q", "2",         "-C", QString::number(count),
                         "-W", "30",        "-F", format};
        args << (v311 ? QStringList{"-V", "mqttv311"} : QStringList{"-V", "mqttv5", "--retain-as-published"});
        process_.start("mosquitto_sub", args);
    }
    ~Subscriber() {
        // A subscriber still waiting for messages, as after a failed check, is ended here rather
        // than left to its own time limit.
        process_.kill();
        process_.waitForFinished(2000);
    }
    // True once the broker has logged the subscription. Publishing before that point could lose
    // messages, and the expected counts would not be reached.
    bool ready() { return process_.waitForStarted() && broker_.waitForLog("Received SUBSCRIBE from " + id_); }
    QStringList lines() {
        // Blocks until the process has ended by count or by time limit, so it belongs after the
        // run. The output is consumed by reading: a second call would return nothing.
        process_.waitForFinished(30000);
        return QString::fromUtf8(process_.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private:
    static inline int serial = 0;
    // Held by reference, so the fixture has to outlive the subscriber.
    MosquittoFixture& broker_;
    QString id_;
    QProcess process_;
};

struct Row {
    QByteArray payload;
    int qos;
    bool retained;
};

// Writes a backup file in the form the window reads. With no rows the result is still a database,
// just one without messages, which the form test uses.
void writeBackup(const QString& path, const QList<Row>& rows) {
    BackupFileDB db(path, "UTC", labels(), nullptr);
    db.createBackupFile();
    db.openDB();
    // The insert has to be prepared on the open database before the first row is added.
    db.handlePrepareForInsert();
    for (const Row& row : rows) {
        // The stored topic differs on purpose from the topics the tests publish to: the messages
        // are expected on the window's topic, not on this one.
        const MyMqttMessage m("stored/topic", row.payload, row.qos, row.retained, 0, false, "UTC",
                              QDateTime::currentDateTime());
        QVERIFY(db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
    }
    // Closed before returning, so the window later opens a finished file.
    db.closeDB();
}

} // namespace

// The publish server against a real mosquitto: what a separate subscriber receives is what the window
// counts, from every source, with tokens replaced, and a run ends cleanly however it is ended.
class PublishServerFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    QTemporaryDir dir_;
    // Numbers the profiles across the tests. Some tests rebuild the client ID from it, so it has
    // to be read before profile() is called again.
    int profiles_ = 0;

    // Makes a fresh profile per call. The second call, for example, yields the name "pub 2" and
    // the client ID "pubsrv-2".
    BrokerProfileObject profile(int version) {
        BrokerProfileObject p = BrokerStoreFixture::profile("pub " + QString::number(++profiles_), "127.0.0.1");
        p.portNumber = broker.plainPort();
        // 4 stands for MQTT 3.1.1 and 5 for MQTT 5.
        p.mqttVersion = version;
        p.timeout = 3;
        p.clientId = "pubsrv-" + QString::number(profiles_);
        // Without an added number the client ID stays predictable, which the searches in the
        // broker's log rely on.
        p.appendNumToClientId = false;
        return p;
    }
    static OpenTopicAttributes topic(const QString& name, int qos = 1, bool retained = false) {
        return OpenTopicAttributes(name, QString(), 0, qos, retained);
    }
    // The form as the user fills it: source from the screen, delay, threads, maximum.
    static void fill(PublishServerFrame& frame, const QString& text, const QString& threads, const QString& max,
                     const QString& delay = "0") {
        // The radio button and the text area share one object name; the type given to namedChild
        // tells them apart.
        namedChild<QRadioButton>(&frame, "radio.loadfromscreen")->click();
        namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->setPlainText(text);
        namedChild<QLineEdit>(&frame, "lbl.numberofthreads")->setText(threads);
        // The maximum applies to a single thread, so 4 threads with "100" publish 400 messages. An
        // empty or blank text means no limit.
        namedChild<QLineEdit>(&frame, "lbl.maxnumbermessagestopublished")->setText(max);
        namedChild<QLineEdit>(&frame, "lbl.delaybetweenputs")->setText(delay);
    }
    // Waits for the workers to finish, which is more than isRunning() being false: after Stop the
    // window is idle while its run may still be ending.
    static void waitForEnd(PublishServerFrame& frame, int ms = 20000) {
        QTRY_VERIFY_WITH_TIMEOUT(frame.runEnded(), ms);
        QVERIFY(!frame.isRunning());
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(dir_.isValid());
    }

    void threadsPublishExactlyTheirShare_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("qos");
        QTest::newRow("3.1.1 QoS 1") << 4 << 1;
        QTest::newRow("5 QoS 2") << 5 << 2;
        QTest::newRow("5 QoS 0") << 5 << 0;
    }
    // Four threads publish 100 messages apiece, and the subscriber has to receive exactly those
    // 400, with the right thread and loop numbers in them.
    void threadsPublishExactlyTheirShare() {
        QFETCH(int, version);
        QFETCH(int, qos);
        RecordingBoxes boxes;
        const QString name = QString("pub/share/%1/%2").arg(version).arg(qos);
        // Asks for 3.1.1 because the subscriber has to keep up with the flood. A line reads topic,
        // QoS, retained flag, payload, such as "pub/share/4/1 1 0 T2-17".
        Subscriber sub(broker, name, 400, "%t %q %r %p", true);
        QVERIFY(sub.ready());
        PublishServerFrame frame(1, profile(version), topic(name, qos));
        fill(frame, "T${Thread}-${LoopCounter}", "4", "100");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(frame.isRunning());
        // While the run lasts the form is locked, including the Close button.
        QVERIFY(!namedChild<QPushButton>(&frame, PublishServerFrame::CloseCmd)->isEnabled());
        QVERIFY(!namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->isEnabled());
        waitForEnd(frame);
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString("400"));

        // Ordered by thread, then by loop counter, so thread t owns the 100 entries from index (t
        // - 1) * 100; for thread 3 these are 200 to 299.
        QStringList expected;
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 100; ++i)
                expected << QString("%1 %2 0 T%3-%4").arg(name).arg(qos).arg(t).arg(i);
        QStringList got = sub.lines();
        QCOMPARE(got.size(), 400);
        // Each thread's messages arrive in its own order.
        for (int t = 1; t <= 4; ++t) {
            // Messages of different threads may interleave, so order is compared within a thread
            // only. The blank before T and the dash after the number pin the match to the start of
            // the payload.
            QStringList own = got.filter(QString(" T%1-").arg(t));
            QCOMPARE(own, expected.mid((t - 1) * 100, 100));
        }
        QVERIFY(boxes.messages().isEmpty());
        // The title is checked up to the start of the profile name; the number after "pub "
        // depends on how many profiles came before.
        QVERIFY(frame.windowTitle().contains("[P1] - " + name + " @ pub "));
    }

    void aFastLongRunShowsItsTotalInStepsOfTen() {
        RecordingBoxes boxes;
        PublishServerFrame frame(1, profile(4), topic("pub/steps", 0));
        // 1005 is no multiple of ten, so the last value can appear only if the end of the run
        // writes the exact total.
        fill(frame, "step", "1", "1005");
        QStringList shown;
        connect(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten"), &QLineEdit::textChanged, this,
                [&shown](const QString& text) { shown << text; });
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        waitForEnd(frame);
        // At least one value has to come before the final one, or the loop below would check
        // nothing.
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.last(), QString("1005"));
        for (const QString& total : shown.mid(0, shown.size() - 1))
            QVERIFY2(total.toInt() % 10 == 0, qPrintable(total));
        QVERIFY(boxes.messages().isEmpty());
    }

    void backupFilePassesKeepEachRowsQosAndRetainedFlag() {
        RecordingBoxes boxes;
        const QString file = dir_.filePath("three.vovuri");
        // Three rows with three QoS levels, only the second one retained, so a flag or level taken
        // from the wrong row shows up.
        writeBackup(file, {{"first", 0, false}, {"second", 1, true}, {"third", 2, false}});
        const QString name = "pub/backup";
        // MQTT 5 is needed here: with retain-as-published, %r shows the flag the publisher set. 6
        // is three rows times two passes.
        Subscriber sub(broker, name, 6, "%t %q %r %p");
        QVERIFY(sub.ready());
        // The window's own QoS is 0, yet rows two and three are expected at 1 and 2: the level
        // stored with the row wins.
        PublishServerFrame frame(1, profile(5), topic(name, 0));
        namedChild<QRadioButton>(&frame, "radio.loadfrombkupfile")->click();
        QVERIFY(namedChild<QPushButton>(&frame, PublishServerFrame::BrowseBackUpCmd)->isEnabled());
        QVERIFY(!namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->isEnabled());
        // Called directly in place of the file dialog, with the chosen file and its folder.
        frame.backupFileChosen(file, dir_.path());
        QCOMPARE(namedChild<QLineEdit>(&frame, "radio.loadfrombkupfile")->text(), file);
        // For a backup file the maximum counts passes over the whole file, not single messages.
        namedChild<QLineEdit>(&frame, "lbl.maxnumbermessagestopublished")->setText("2");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        waitForEnd(frame);
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString("6"));
        // A QoS 0 message may overtake a QoS 2 one on its way to the subscriber: what arrived counts, not when.
        const QStringList once{name + " 0 0 first", name + " 1 1 second", name + " 2 0 third"};
        QStringList got = sub.lines();
        got.sort();
        // Both passes are the same, so the expected list is the three lines twice, sorted like the
        // received ones.
        QStringList expected = once + once;
        expected.sort();
        QCOMPARE(got, expected);
        QVERIFY(boxes.messages().isEmpty());
        // An empty retained message removes the retained "second" from the broker, so a later
        // subscriber to this topic does not receive it.
        QVERIFY(broker.publish({"-t", name, "-r", "-n"}));
    }

    void textFileBytesArePublishedUntouched() {
        RecordingBoxes boxes;
        const QString file = dir_.filePath("payload.txt");
        // The length is given because the data holds a zero byte; without it the array would end
        // there, after 23 bytes.
        const QByteArray bytes("\xEF\xBB\xBFline one\r\nLatin-1 \xE9\xFF\x00 end ${FileName}\n", 40);
        IO::writeFile(file, bytes, false);
        const QString name = "pub/textfile";
        // The payload is printed as hex, since line breaks, zero bytes and invalid UTF-8 would not
        // survive the reading as text lines.
        Subscriber sub(broker, name, 3, "%x");
        QVERIFY(sub.ready());
        PublishServerFrame frame(1, profile(4), topic(name, 1));
        namedChild<QRadioButton>(&frame, "radio.loadfromtextfile")->click();
        QVERIFY(namedChild<QPushButton>(&frame, PublishServerFrame::BrowseTextCmd)->isEnabled());
        frame.textFileChosen(file, dir_.path());
        namedChild<QLineEdit>(&frame, "lbl.maxnumbermessagestopublished")->setText("3");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        waitForEnd(frame);
        // ${FileName} is the name of the file the bytes came from; every other byte stays.
        QByteArray published = bytes;
        // The replacement is done on raw bytes, without a detour through QString that would alter
        // the bytes that are not UTF-8. Token and file name both have 11 characters, so the
        // payload stays 40 bytes, or 80 hex digits.
        published.replace("${FileName}", "payload.txt");
        const QString hex = QString::fromLatin1(published.toHex());
        QCOMPARE(sub.lines(), QStringList({hex, hex, hex}));
        // Choosing a file also stores its folder as the last one used.
        QCOMPARE(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), dir_.path());
        QVERIFY(boxes.messages().isEmpty());
    }

    void tokensAreReplacedEndToEnd() {
        RecordingBoxes boxes;
        // The token is part of the topic itself. The subscriber listens on the literal name, so
        // the topic published to is not expanded, while ${TopicString} in the payload is.
        const QString name = "pub/tokens/${LoopCounter}";
        Subscriber sub(broker, name, 6, "%p");
        QVERIFY(sub.ready());
        const BrokerProfileObject p = profile(5);
        PublishServerFrame frame(1, p, topic(name, 1));
        // Tokens match exactly: ${date} in lower case, ${ Date} with a blank and the unknown
        // ${Foo} have to come through unchanged.
        fill(frame, "${Thread}|${LoopCounter}|${TopicString}|${BrokerName}|${Date}|${date}|${ Date}|${Foo}|${DateTime}",
             "2", "3");
        const QString dayAtStart = QDate::currentDate().toString("yyyy/MM/dd"); // a run may pass midnight
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        waitForEnd(frame);
        const QString today = QDate::currentDate().toString("yyyy/MM/dd");
        QStringList got = sub.lines();
        // The two threads interleave. Sorting puts thread 1 before thread 2 and loops 1 to 3 in
        // order, which works as text because the numbers have one digit.
        got.sort();
        QCOMPARE(got.size(), 6);
        // The topic string inserted by the run step still gets the message's loop counter.
        const QRegularExpression dateTime("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$");
        int at = 0;
        for (int t = 1; t <= 2; ++t)
            for (int i = 1; i <= 3; ++i) {
                QStringList parts = got[at++].split('|');
                QCOMPARE(parts.size(), 9);
                QVERIFY2(parts[4] == today || parts[4] == dayAtStart, qPrintable(parts[4]));
                // Either day is accepted above, then set to one value, so the comparison below
                // holds for a run across midnight too.
                parts[4] = today;
                // For thread 2, loop 3 the first three parts are "2", "3" and "pub/tokens/3". The
                // ninth part is a time that cannot be known beforehand, so only its shape is
                // checked.
                QCOMPARE(parts.mid(0, 8),
                         QStringList({QString::number(t), QString::number(i), "pub/tokens/" + QString::number(i),
                                      p.brkrProfileName, today, "${date}", "${ Date}", "${Foo}"}));
                QVERIFY2(dateTime.match(parts[8]).hasMatch(), qPrintable(parts[8]));
            }
        QVERIFY(boxes.messages().isEmpty());
    }

    void stopEndsAnUnlimitedRunWithinASecond() {
        RecordingBoxes boxes;
        PublishServerFrame frame(1, profile(4), topic("pub/unlimited", 0));
        // The maximum consists of blanks, which counts as no limit: this run ends through Stop
        // alone.
        fill(frame, "flood", "2", "   ");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        // Lets the flood get well under way, so Stop meets workers that are busy and not still
        // connecting.
        QTRY_VERIFY_WITH_TIMEOUT(frame.messageCount() > 2000, 10000);
        QTRY_VERIFY(frame.workersAlive() == 2);
        QElapsedTimer stopping;
        stopping.start();
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        // Stop frees the window at once; the workers may end a little later, for which the next
        // wait allows a second.
        QVERIFY(!frame.isRunning());
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(frame.runEnded(), 1000);
        QVERIFY(stopping.elapsed() < 1000);
        // The final count is exact: the field shows what the broker took, steps of ten no more.
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(),
                 QString::number(frame.messageCount()));
        // The second thread's client ID is the profile's with _T2 added. This log line is the
        // broker's record of an orderly disconnect.
        QVERIFY(broker.waitForLog("Client pubsrv-" + QString::number(profiles_) + "_T2 disconnected."));
        QVERIFY(boxes.messages().isEmpty());
        // The activity timer stops at its next tick.
        QTRY_VERIFY_WITH_TIMEOUT(!frame.activityTimerRunning(), 2000);
    }

    // Stops a run right after its start and begins another in the same window, so reports of the
    // first can still be on their way when the second counts.
    void quickStopAndStartLeavesOneRun() {
        RecordingBoxes boxes;
        const QString name = "pub/restart";
        PublishServerFrame frame(1, profile(5), topic(name, 1));
        fill(frame, "again", "3", "");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        Subscriber sub(broker, name, 20, "%p");
        QVERIFY(sub.ready());
        // Two threads with 10 messages give 20. A total above that would mean counts of the
        // unlimited first run had leaked in.
        namedChild<QLineEdit>(&frame, "lbl.maxnumbermessagestopublished")->setText("10");
        namedChild<QLineEdit>(&frame, "lbl.numberofthreads")->setText("2");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(frame.activityTimerRunning());
        waitForEnd(frame);
        // The old run's late reports do not reach the new run's figures.
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString("20"));
        QCOMPARE(frame.messageCount(), qint64(20));
        QCOMPARE(sub.lines().size(), 20);
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(boxes.messages().isEmpty());
    }

    void formInputsAreCheckedBeforeAnythingStarts() {
        RecordingBoxes boxes;
        PublishServerFrame frame(1, profile(4), topic("pub/form", 0));
        struct Case {
            QString text, threads, max, delay;
            QString box;
        };
        // The last two columns of the numbers go beyond plain typing errors: 99999999999 does not
        // fit in 32 bits, and the text with blanks, a plus sign and leading zeros still means 101.
        // Both are reported as out of range.
        const QList<Case> refused{
            {"x", "1", "10", "soon", "Error: Invalid number."},
            {"x", "1", "many", "0", "Error: Invalid number."},
            {"x", "1", "-5", "0", "Error: Invalid number."},
            {"", "1", "10", "0", "Error: The text area is empty. Type the message data first."},
            {"x", "101", "10", "0", "Error: The number of threads must be between 1 and 100."},
            {"x", "99999999999", "10", "0", "Error: The number of threads must be between 1 and 100."},
            {"x", " +000000000000000000000000101 ", "10", "0",
             "Error: The number of threads must be between 1 and 100."},
        };
        for (const Case& c : refused) {
            boxes.clear();
            fill(frame, c.text, c.threads, c.max, c.delay);
            namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
            QVERIFY(!frame.isRunning());
            // Exactly one box per refused start; a second message for the same input would fail
            // here.
            QCOMPARE(boxes.texts(), QStringList{c.box});
        }
        // No backup file chosen, or one without rows: refused up front.
        boxes.clear();
        // The last refused case left a count of 101 in the field, which would hide the checks of
        // the file.
        namedChild<QLineEdit>(&frame, "lbl.numberofthreads")->setText("1");
        namedChild<QRadioButton>(&frame, "radio.loadfrombkupfile")->click();
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QVERIFY(!frame.isRunning());
        const QString empty = dir_.filePath("empty.vovuri");
        writeBackup(empty, {});
        frame.backupFileChosen(empty, dir_.path());
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        // The file is read off the GUI thread, so the refusal of an empty file arrives later than
        // the click, unlike that of a missing choice.
        QTRY_VERIFY(!frame.isRunning());
        QCOMPARE(boxes.texts(),
                 QStringList({"File does not exist.", "No message was published: the chosen files hold no message."}));
        // A file that is no database is said to be damaged, not in SQLite's words.
        boxes.clear();
        const QString junk = dir_.filePath("junk.vovuri");
        {
            // The inner scope closes the file and so flushes it before the window reads it.
            QFile raw(junk);
            QVERIFY(raw.open(QIODevice::WriteOnly));
            raw.write(QByteArray("no pages of a database\n").repeated(300));
        }
        frame.backupFileChosen(junk, dir_.path());
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY(!frame.isRunning());
        QCOMPARE(boxes.texts(), QStringList("The backup file " + junk +
                                            " is damaged or is not a backup file. Nothing was published."));
        frame.backupFileChosen(empty, dir_.path());
        // The chooser's filter takes any case, the exact-case check refuses it.
        boxes.clear();
        // The file need not exist: the name is refused for its upper-case suffix, and the field
        // keeps the path set just before.
        frame.backupFileChosen(dir_.filePath("LOUD.VOVURI"), dir_.path());
        QCOMPARE(namedChild<QLineEdit>(&frame, "radio.loadfrombkupfile")->text(), empty);
        QCOMPARE(boxes.messages().size(), 1);
        QVERIFY(boxes.texts().first().contains(".vovuri"));

        // Thread counts that are no count run one thread; a maximum of 0 publishes nothing and ends.
        for (const char* threads : {"0", "-3", "abc", "-99999999999", "1e3"}) {
            boxes.clear();
            // A maximum of 0 isolates the thread count: the run starts, corrects the field and
            // ends without publishing.
            fill(frame, "none", threads, "0");
            namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
            // The corrected count is visible as soon as the click returns. "1e3" is not read as
            // 1000 but as no count at all.
            QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.numberofthreads")->text(), QString("1"));
            waitForEnd(frame);
            QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString("0"));
            QVERIFY(boxes.messages().isEmpty());
        }
    }

    // Start reads its file off the GUI thread: a pipe as the backup file (its database open waits for a
    // writer) leaves the window answering, Stop ends the wait, and the next Start runs.
    void aFileThatNeverAnswersDoesNotHoldTheWindow() {
        RecordingBoxes boxes;
        const QString pipe = dir_.filePath("pipe.vovuri");
        // Opening a pipe for reading blocks until some process opens it for writing, which makes
        // it a file that does not answer for as long as the test likes.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        PublishServerFrame frame(1, profile(4), topic("pub/pipe", 0));
        namedChild<QRadioButton>(&frame, "radio.loadfrombkupfile")->click();
        frame.backupFileChosen(pipe, dir_.path());
        {
            HangWatchdog watchdog("Start with a pipe as the backup file", 5000);
            namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
            // Keeps the event loop turning inside the watched scope, so a wait that reached this
            // thread after the click would be noticed as well.
            QTest::qWait(200);
        }
        QVERIFY(frame.isRunning());
        QVERIFY(!frame.runEnded());
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->isEnabled());
        // The workers start only after the file has been read, so none exists yet.
        QCOMPARE(frame.workersAlive(), 0);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame.isRunning());
        // With no worker started, the run counts as ended immediately after Stop, although the
        // read itself is still blocked.
        QVERIFY(frame.runEnded());
        // A writer that closes at once lets the abandoned read end: the database's own box says the file
        // could not be read, and the window stays as Stop left it.
        int writer = -1;
        // A non-blocking open for writing fails while nobody has the pipe open for reading, hence
        // the retries until the reading side is there.
        QTRY_VERIFY((writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) >= 0);
        ::close(writer);
        QTRY_COMPARE(boxes.messages().size(), 1);
        QVERIFY2(boxes.texts().first().contains(pipe), qPrintable(boxes.texts().first()));
        QVERIFY(!frame.isRunning());
        boxes.clear();
        // Filling the form also switches the source back to the screen, so the new run does not
        // touch the pipe.
        fill(frame, "after", "1", "5");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        waitForEnd(frame);
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString("5"));
        QVERIFY(boxes.messages().isEmpty());
    }

    void theTextAreaMenuInsertsTokensAtTheCaret() {
        PublishServerFrame frame(1);
        // This window is built without profile and topic, so there is nothing to start.
        QVERIFY(!namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(namedChild<QLineEdit>(&frame, "dialog.topicatbroker")->text().isEmpty());
        namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->setPlainText("ab");
        QTextCursor cursor = namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->textCursor();
        // Puts the caret between "a" and "b", so that an insertion at the start or the end would
        // give a different text.
        cursor.setPosition(1);
        namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->setTextCursor(cursor);
        // The insert menu of the popup, found by one of its tokens.
        const QList<QAction*> inserts =
            qobject_cast<QMenu*>(namedChild<QAction>(&frame, "${Date}")->parent())->actions();
        QCOMPARE(inserts.size(), 10);
        // The position is checked before the item is triggered, so a changed order fails here and
        // not with a puzzling text below.
        QCOMPARE(inserts[5]->text(), QString("${LoopCounter}"));
        inserts[5]->trigger();
        QCOMPARE(namedChild<QPlainTextEdit>(&frame, "radio.loadfromscreen")->toPlainText(),
                 QString("a${LoopCounter}b"));
    }

    void closingWhileRunningDisconnectsNormally() {
        RecordingBoxes boxes;
        // Allocated with new because closing deletes the window; the guard turns null when that
        // has happened.
        auto* frame = new PublishServerFrame(1, profile(5), topic("pub/close", 1));
        QPointer<PublishServerFrame> guard(frame);
        fill(*frame, "closing", "2", "");
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame->messageCount() > 100, 10000);
        const QString id = "pubsrv-" + QString::number(profiles_);
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        // The window is gone before its connections are, so the handlers are waited for
        // separately.
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        // The first thread uses the profile's client ID as it stands, the second adds _T2; both
        // have to leave with a normal disconnect.
        QVERIFY(broker.waitForLog("Client " + id + " disconnected."));
        QVERIFY(broker.waitForLog("Client " + id + "_T2 disconnected."));
        QVERIFY(boxes.messages().isEmpty());
    }

    // Last: the broker goes away under a run.
    void aBrokerStoppedMidRunGivesOneBoxWithCountsThatAddUp() {
        RecordingBoxes boxes;
        PublishServerFrame frame(1, profile(4), topic("pub/gone", 1));
        // Three threads with a million messages apiece, far more than can be sent before the
        // broker is stopped.
        fill(frame, "going", "3", "1000000");
        namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.messageCount() > 1000, 10000);
        // The fixture is not started again, and Qt Test runs the slots in the order of their
        // declaration, so a test placed after this one would find no broker.
        broker.stop();
        waitForEnd(frame, 15000);
        // Leaves time for a second box to appear; three threads lose their connection, but only
        // one message is allowed.
        QTest::qWait(300);
        QCOMPARE(boxes.messages().size(), 1);
        const QString text = boxes.texts().first();
        const QRegularExpression counts(
            "(\\d+) of (\\d+) messages were delivered: (\\d+) were refused, (\\d+) were not");
        const QRegularExpressionMatch m = counts.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const qint64 delivered = m.captured(1).toLongLong();
        QCOMPARE(delivered, frame.messageCount());
        QCOMPARE(namedChild<QLineEdit>(&frame, "lbl.totalmessageswritten")->text(), QString::number(delivered));
        QCOMPARE(m.captured(2).toLongLong(), qint64(3000000));
        // The three figures have to account for all 3 * 1000000 messages. With 1200 delivered, for
        // example, refused and undelivered ones together make 2998800.
        QCOMPARE(delivered + m.captured(3).toLongLong() + m.captured(4).toLongLong(), qint64(3000000));
        // Which reason is given depends on what the run notices first, so either text is accepted.
        QVERIFY(text.contains("connection to the MQTT Broker was lost") || text.contains("did not acknowledge"));
    }
};

TOLVEX_TEST_MAIN_GUI(PublishServerFrameBrokerTest)
#include "PublishServerFrameBrokerTest.moc"
