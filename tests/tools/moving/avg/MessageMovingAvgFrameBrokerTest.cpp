#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/PythonCsv.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/ToolWindowParts.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtttools/core/MessageMovingAvgModel.h"
#include "mqtttools/core/ToolDataFiles.h"
#include "preferences/UserPreferences.h"
#include "tools/moving/avg/MessageMovingAvgFrame.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

#include <atomic>

using namespace tolvex::test;

namespace {
// An epoch minute that starts an hour; the clock stands in the middle of a minute.
constexpr qint64 HOUR_START = 29'000'040;

struct FakeClock {
    std::shared_ptr<std::atomic<qint64>> minute = std::make_shared<std::atomic<qint64>>(HOUR_START + 10);
    MovingAverageCounter::Clock clock() const {
        return [m = minute] { return m->load() * 60000 + 30000; };
    }
};

// The row of a topic as the table shows it: the seven sums.
QList<int> shownSums(const MessageMovingAvgModel* model, const QString& topic) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() != topic)
            continue;
        QList<int> sums;
        for (int column = 1; column < MessageMovingAvgModel::COLUMN_COUNT; ++column)
            sums << model->index(row, column).data().toInt();
        return sums;
    }
    return {};
}

QLabel* problemLine(const MessageMovingAvgFrame& frame) {
    return namedChild<QLabel>(&frame, MessageMovingAvgFrame::PROBLEM_NAME);
}
} // namespace

// The moving average window against a real mosquitto, under an injected clock so minutes pass at once.
class MessageMovingAvgFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    void addProfile(const QString& name, const QString& clientId, int version, quint16 port) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = port;
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = clientId;
        p.appendNumToClientId = false;
        QVERIFY(db->addBroker(p, "default"));
    }
    // Start, pick the profile, the filter, the rate and the CSV boxes, Go: what the user does.
    void start(MessageMovingAvgFrame* frame, const QString& profile, bool write, bool append) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY(onlyShownChild<TopicToMonitorDialog>(frame));
        TopicToMonitorDialog* d = onlyShownChild<TopicToMonitorDialog>(frame);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        maskBox(d)->setEditText("#");
        refreshRateField(d)->setText("0"); // 0: one refresh per second
        writeBox(d)->setChecked(write);
        appendBox(d)->setChecked(append);
        goButton(d)->click();
        QVERIFY(frame->isRunning());
        auto* countDown = frame->findChild<CountDownTimerDialog*>();
        QVERIFY(countDown);
        QCOMPARE(namedChild<QLabel>(countDown, CountDownTimerDialog::FIRST_NAME)->text(),
                 QString("Collecting message counts for topics"));
        QCOMPARE(namedChild<QLabel>(countDown, CountDownTimerDialog::SECOND_NAME)->text(), QString("Please wait"));
    }
    // start(), then until the broker has the run's subscription.
    void startSubscribed(MessageMovingAvgFrame* frame, const QString& profile, const QString& clientId, bool write,
                         bool append) {
        const QString subscribe = "Received SUBSCRIBE from " + clientId;
        const int before = int(broker.log().count(subscribe));
        start(frame, profile, write, append);
        QVERIFY(waitForLogCount(subscribe, before + 1));
    }
    void publish(const QString& topic, int count) {
        QProcess pub;
        pub.start("mosquitto_pub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-q", "1", "-t", topic, "-l"});
        QVERIFY(pub.waitForStarted());
        pub.write(QByteArray("m\n").repeated(count));
        pub.closeWriteChannel();
        QVERIFY(pub.waitForFinished(10000));
        QCOMPARE(pub.exitCode(), 0);
    }
    // One message with exactly these payload bytes.
    void publishBytes(const QString& topic, const QByteArray& payload) {
        QProcess pub;
        pub.start("mosquitto_pub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-q", "1", "-t", topic, "-s"});
        QVERIFY(pub.waitForStarted());
        pub.write(payload);
        pub.closeWriteChannel();
        QVERIFY(pub.waitForFinished(10000));
        QCOMPARE(pub.exitCode(), 0);
    }
    // Waits until the broker has logged text count times.
    bool waitForLogCount(const QString& text, int count) {
        QDeadlineTimer deadline(8000);
        while (broker.log().count(text) < count && !deadline.hasExpired())
            QTest::qWait(20);
        return broker.log().count(text) >= count;
    }
    // Waits until the table shows the sums of a topic.
    static void waitForSums(MessageMovingAvgFrame* frame, const QString& topic, const QList<int>& sums) {
        QTRY_VERIFY_WITH_TIMEOUT(frame->model() && shownSums(frame->model(), topic) == sums, 10000);
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("../x", "mma-v4", 4, broker.plainPort());
        addProfile("mma v5", "mma-v5", 5, broker.plainPort());
        addProfile("mma wrong port", "mma-wrong", 5, 1); // nothing listens there
        CountDownTimerDialog::tickMs = 10;
        MessageMovingAvgFrame::minuteMs = 300;
    }

    // 600 messages over three minutes of injected time: the table's sums and the data files agree with
    // what was published, row by row; the hostile profile and topic names stay inside the tool folder.
    void sumsAndDataFilesMatchWhatWasPublished_data() {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("clientId");
        QTest::newRow("3.1.1") << "../x"
                               << "mma-v4";
        QTest::newRow("5") << "mma v5"
                           << "mma-v5";
    }
    void sumsAndDataFilesMatchWhatWasPublished() {
        QFETCH(QString, profile);
        QFETCH(QString, clientId);
        RecordingBoxes boxes;
        FakeClock clock;
        auto* frame = new MessageMovingAvgFrame(1);
        QPointer<MessageMovingAvgFrame> guard(frame);
        frame->setClock(clock.clock());
        startSubscribed(frame, profile, clientId, true, false);
        QVERIFY(frame->windowTitle().endsWith(" : " + profile));

        // A BOM, letters beyond ASCII, blanks and colons in a topic: one safe file name of its own.
        const QStringList topics{"a/../../b", "mma/a",
                                 QString::fromUtf8("mma/\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                                                   "e b:c")};
        const QList<int> perMinute{50, 100, 50};
        for (int minute = 0; minute < 3; ++minute) {
            for (int t = 0; t < topics.size(); ++t)
                publish(topics.at(t), perMinute.at(t));
            const int so = (minute + 1) * 100;
            waitForSums(frame, topics.at(1), {100, so, so, so, so, so, so});
            for (int t : {0, 2})
                waitForSums(frame, topics.at(t), {50, so / 2, so / 2, so / 2, so / 2, so / 2, so / 2});
            QTest::qWait(MessageMovingAvgFrame::minuteMs + 200); // a minute tick writes these sums
            if (minute < 2)
                ++*clock.minute;
        }
        int fiveMinutes = 0;
        for (const QString& t : topics)
            fiveMinutes += shownSums(frame->model(), t).at(1);
        QCOMPARE(fiveMinutes, 600);
        QCOMPARE(lastRefreshedField(frame)->text(),
                 QDateTime::fromMSecsSinceEpoch(clock.clock()()).toString("HH:mm:ss"));
        QAbstractItemModelTester tester(frame->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Every file lies below <settings>/Tolvex/MMA/; each row is as wide as the header and the last
        // row holds what was published.
        const QString toolFolder = QDir(UserPreferences().getSettingsDirectory()).filePath("Tolvex/MMA");
        QVERIFY(frame->dataFolder().startsWith(toolFolder + "/"));
        QDirIterator all(UserPreferences().getSettingsDirectory(), {"*.csv"}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = QFileInfo(all.next()).canonicalFilePath();
            QVERIFY2(path.startsWith(QFileInfo(toolFolder).canonicalFilePath() + "/"), qPrintable(path));
        }
        const QJsonObject files = readCsvWithPython(frame->dataFolder());
        QCOMPARE(files.size(), topics.size());
        for (int t = 0; t < topics.size(); ++t) {
            const QString name =
                QFileInfo(
                    ToolDataFiles(UserPreferences().getSettingsDirectory(), "MMA", profile, {}).pathOf(topics.at(t)))
                    .fileName();
            const QJsonArray rows = files.value(name).toArray();
            QVERIFY2(rows.size() >= 4, qPrintable(name)); // the header and a row for each minute at least
            const QStringList header = csvRowOf(rows.at(0));
            QCOMPARE(header, (QStringList{"Time", "1 Minute", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes",
                                          "45 Minutes", "60 Minutes"}));
            for (const QJsonValue& row : rows)
                QCOMPARE(row.toArray().size(), header.size());
            const QStringList last = csvRowOf(rows.last());
            QCOMPARE(last.at(0), lastRefreshedField(frame)->text());
            QCOMPARE(last.at(1).toInt(), perMinute.at(t));
            QCOMPARE(last.at(7).toInt(), 3 * perMinute.at(t));
        }

        // Stop disconnects normally and keeps the rows; a new run starts with new files.
        const QString normalEnd = "Client " + clientId + " disconnected.";
        const int ends = int(broker.log().count(normalEnd));
        namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame->isRunning());
        QVERIFY(waitForLogCount(normalEnd, ends + 1));
        QCOMPARE(shownSums(frame->model(), topics.at(1)).value(6), 300);
        const QString subscribe = "Received SUBSCRIBE from " + clientId;
        const int subscribes = int(broker.log().count(subscribe));
        start(frame, profile, true, false);
        QCOMPARE(shownSums(frame->model(), topics.at(1)).value(6), 300);
        QCOMPARE(readCsvWithPython(frame->dataFolder()).size(), 0);
        QVERIFY(waitForLogCount(subscribe, subscribes + 1)); // connected, so closing must disconnect it
        QTRY_VERIFY_WITH_TIMEOUT(frame->model()->rowCount() == 0, 5000);

        // Closing while running: no wait on the GUI thread, a normal disconnect afterwards.
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(waitForLogCount(normalEnd, ends + 2));
        QVERIFY(boxes.messages().isEmpty());
    }

    // 3 messages in minute 10 and 2 in minute 12, read by the table as the clock moves on.
    void workedExampleInTheTable() {
        RecordingBoxes boxes;
        FakeClock clock;
        MessageMovingAvgFrame frame(5);
        frame.setClock(clock.clock());
        startSubscribed(&frame, "mma v5", "mma-v5", false, false);
        publish("mma/w", 3);
        waitForSums(&frame, "mma/w", {3, 3, 3, 3, 3, 3, 3});
        *clock.minute = HOUR_START + 12;
        publish("mma/w", 2);
        waitForSums(&frame, "mma/w", {2, 5, 5, 5, 5, 5, 5});
        const QList<std::pair<int, QList<int>>> later{{16, {0, 2, 5, 5, 5, 5, 5}},
                                                      {17, {0, 0, 5, 5, 5, 5, 5}},
                                                      {69, {0, 0, 0, 0, 0, 0, 5}},
                                                      {70, {0, 0, 0, 0, 0, 0, 2}},
                                                      {200, {0, 0, 0, 0, 0, 0, 0}}};
        for (const auto& [minute, sums] : later) {
            *clock.minute = HOUR_START + minute;
            waitForSums(&frame, "mma/w", sums);
        }
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(boxes.messages().isEmpty());
    }

    // The selected topic stays selected while new topics sort in before it.
    void selectionFollowsItsTopic() {
        RecordingBoxes boxes;
        FakeClock clock; // a real minute could turn between two messages and the awaited sums
        MessageMovingAvgFrame frame(2);
        frame.setClock(clock.clock());
        startSubscribed(&frame, "mma v5", "mma-v5", false, false);
        publish("mma/m", 2);
        publish("mma/z", 1);
        waitForSums(&frame, "mma/z", {1, 1, 1, 1, 1, 1, 1});
        QTableView* table = namedChild<QTableView>(&frame, MessageMovingAvgFrame::TABLE_NAME);
        table->selectRow(0);
        QCOMPARE(table->currentIndex().data().toString(), QString("mma/m"));
        // Binary, CR LF, a BOM: every payload counts as one message.
        publishBytes("mma/a", QByteArray("\x00\xff\r\n\xef\xbb\xbfx\r", 9));
        waitForSums(&frame, "mma/a", {1, 1, 1, 1, 1, 1, 1});
        QCOMPARE(table->currentIndex().row(), 1);
        QCOMPARE(table->currentIndex().data().toString(), QString("mma/m"));
        for (int column = 1; column < MessageMovingAvgModel::COLUMN_COUNT; ++column)
            QVERIFY(table->horizontalHeader()->sectionSize(column) >=
                    table->horizontalHeader()->fontMetrics().horizontalAdvance(frame.model()->getColumnName(column)));
        QVERIFY(problemLine(frame)->isHidden());
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(boxes.messages().isEmpty());
    }

    // A file that cannot be written is told once in the window, not per tick.
    void aWriteFailureIsShownOnce() {
        RecordingBoxes boxes;
        MessageMovingAvgFrame frame(3);
        startSubscribed(&frame, "mma v5", "mma-v5", true, false);
        // A folder where the topic's file should be: the file cannot be opened.
        QVERIFY(QDir().mkpath(
            ToolDataFiles(UserPreferences().getSettingsDirectory(), "MMA", "mma v5", {}).pathOf("mma/blocked")));
        publish("mma/blocked", 1);
        QTRY_VERIFY_WITH_TIMEOUT(problemLine(frame)->isVisible(), 5000);
        QVERIFY(problemLine(frame)->text().contains("blocked"));
        QVERIFY(boxes.messages().isEmpty());
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
    }

    void aFailedRunGivesOneBoxAndAnIdleWindow() {
        RecordingBoxes boxes;
        MessageMovingAvgFrame frame(4);
        start(&frame, "mma wrong port", false, false);
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isRunning(), 10000);
        QVERIFY(namedChild<QPushButton>(&frame, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QTest::qWait(200);
        QCOMPARE(boxes.messages().size(), 1);
        QCOMPARE(boxes.messages().first().title, QString("Error"));
    }
};

TOLVEX_TEST_MAIN_GUI(MessageMovingAvgFrameBrokerTest)
#include "MessageMovingAvgFrameBrokerTest.moc"
