#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/ToolWindowParts.h"
#include "tools/visual/ChartWindowParts.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "preferences/UserPreferences.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "tools/visual/ToolChartArea.h"
#include "tools/visual/ToolTimeChart.h"
#include "tools/visual/VisualMessageCountFrame.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

using namespace tolvex::test;

// The message count chart against a real mosquitto: what is published per interval is what the lines show.
class VisualMessageCountFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    void addProfile(const QString& name, int version, quint16 port) {
        BrokerProfileObject p = BrokerStoreFixture::profile(name, "127.0.0.1");
        p.portNumber = port;
        p.mqttVersion = version;
        p.timeout = 5;
        p.clientId = "vmc-" + QString::number(qHash(name) % 1000000);
        p.appendNumToClientId = false;
        QVERIFY(db->addBroker(p, "default"));
    }
    static QString clientOf(const QString& profile) { return "vmc-" + QString::number(qHash(profile) % 1000000); }

    // Start, pick profile, filter and rate in the selection dialog, Go: what the user does.
    void start(VisualMessageCountFrame* frame, const QString& profile, const QString& mask, int rate,
               bool write = false) {
        namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
        QTRY_VERIFY(onlyShownChild<TopicToMonitorDialog>(frame));
        TopicToMonitorDialog* d = onlyShownChild<TopicToMonitorDialog>(frame);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        maskBox(d)->setEditText(mask);
        refreshRateField(d)->setText(QString::number(rate));
        writeBox(d)->setChecked(write);
        appendBox(d)->setChecked(false);
        const QString subscribed = clientOf(profile) + " 1 " + mask;
        const int before = broker.logCount(subscribed);
        goButton(d)->click();
        QVERIFY(frame->isRunning());
        QVERIFY(broker.waitForLogCount(subscribed, before + 1));
    }
    void burst(const QString& topic, int count) {
        if (count > 0)
            QVERIFY2(broker.publish({"-t", topic, "-m", "x", "-q", "1", "--repeat", QString::number(count)}),
                     qPrintable(broker.error()));
    }
    static int pointsOf(const VisualMessageCountFrame* frame) {
        return frame->points(0) ? int(frame->points(0)->size()) : 0;
    }
    static double lastValue(VisualMessageCountFrame* frame, int line) {
        return frame->points(line)->points().last().y();
    }

private slots:
    void initTestCase() {
        CountDownTimerDialog::tickMs = 20;
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        addProfile("vmc v4", 4, broker.plainPort());
        addProfile("vmc v5", 5, broker.plainPort());
        addProfile("../x", 5, broker.plainPort());
    }

    void linesShowWhatWasPublishedPerInterval_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "vmc v4";
        QTest::newRow("5") << "vmc v5";
    }
    void linesShowWhatWasPublishedPerInterval() {
        QFETCH(QString, profile);
        RecordingBoxes boxes;
        auto* frame = new VisualMessageCountFrame(1);
        QPointer<VisualMessageCountFrame> guard(frame);
        QVERIFY(frame->windowTitle().endsWith("[VTMC1]"));
        QVERIFY(chartAreaOf(frame)->logoIsShown());
        const QString base = "rates/" + QString(profile).replace(' ', '_');
        start(frame, profile, base + "/#", 2);
        QVERIFY(frame->windowTitle().endsWith("[VMC1] : " + profile));

        // An interval without messages draws nothing and says so in the window.
        QTRY_VERIFY_WITH_TIMEOUT(!chartAreaOf(frame)->message().isEmpty(), 5000);
        QVERIFY(chartAreaOf(frame)->logoIsShown());
        QVERIFY(boxes.messages().isEmpty());

        // Three topics at known counts, each burst published right after a refresh, so inside one interval.
        const QList<QList<int>> rounds{{3, 6, 9}, {1, 0, 4}, {0, 0, 0}, {5, 2, 7}};
        const QStringList topics{base + "/a", base + "/b", base + "/c"};
        for (int r = 0; r < rounds.size(); ++r) {
            for (int t = 0; t < 3; ++t)
                burst(topics[t], rounds[r][t]);
            QTRY_VERIFY_WITH_TIMEOUT(pointsOf(frame) == r + 1, 5000);
            if (r == 0) {
                QCOMPARE(frame->chartedTopics(), topics);
                QVERIFY(!chartAreaOf(frame)->logoIsShown());
                QCOMPARE(frame->chart()->lineCount(), 3);
                QCOMPARE(frame->chart()->line(0)->name(), topics[0]);
            }
            for (int t = 0; t < 3; ++t)
                QCOMPARE(lastValue(frame, t), double(rounds[r][t]));
            QCOMPARE(frame->chart()->line(2)->count(), r + 1);
        }
        // A topic that first appears now gets its line after the others; theirs keep their points.
        burst(base + "/0late", 2);
        QTRY_VERIFY_WITH_TIMEOUT(frame->chart()->lineCount() == 4, 5000);
        QCOMPARE(frame->chartedTopics(), topics + QStringList{base + "/0late"});
        QCOMPARE(frame->chart()->line(3)->name(), base + "/0late");
        QCOMPARE(lastValue(frame, 3), 2.0);
        QCOMPARE(frame->points(3)->size(), qsizetype(1));
        QCOMPARE(pointsOf(frame), rounds.size() + 1);
        // Zoomed to the last two intervals the window hands the lines again; reset shows all points.
        const qint64 newest = frame->points(0)->newest();
        frame->chart()->zoomTo(newest - 3000, newest + 500);
        QCOMPARE(frame->chart()->line(0)->count(), 3); // two in the range and the one before it
        QCOMPARE(frame->chart()->line(3)->count(), 1);
        frame->chart()->resetZoom();
        QCOMPARE(frame->chart()->line(0)->count(), pointsOf(frame));
        QVERIFY(!lastRefreshedField(frame)->text().isEmpty());
        QCOMPARE(frame->chart()->timeAxis()->max().toMSecsSinceEpoch(), qint64(frame->points(0)->newest()));
        QCOMPARE(frame->chart()->timeAxis()->max().toMSecsSinceEpoch() -
                     frame->chart()->timeAxis()->min().toMSecsSinceEpoch(),
                 qint64(2000 * 60));

        // Stop: a normal disconnect, the chart stays; Start again builds a new chart for the new run.
        const QString disconnected = "Client " + clientOf(profile) + " disconnected.";
        int gone = broker.logCount(disconnected);
        namedChild<QPushButton>(frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(!frame->isRunning());
        QVERIFY(broker.waitForLogCount(disconnected, ++gone));
        ToolTimeChart* old = frame->chart();
        QVERIFY(old);
        start(frame, profile, base + "/b", 1);
        burst(topics[1], 2);
        QTRY_VERIFY_WITH_TIMEOUT(frame->chart() != old && frame->chart(), 5000);
        QCOMPARE(frame->chartedTopics(), QStringList{topics[1]});
        QCOMPARE(lastValue(frame, 0), 2.0);

        // Close while running: no wait on the GUI thread, a normal disconnect afterwards.
        QVERIFY(frame->close());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(MQTTHandler::stopAllAndWait(std::chrono::milliseconds(5000)));
        QVERIFY(broker.waitForLogCount(disconnected, ++gone));
        QVERIFY(boxes.messages().isEmpty());
    }

    // 35 topics: the first 30 by name are charted for the whole run, the rest reported once; every topic
    // gets its data file, inside the tool's folder even for hostile names.
    void thirtyFiveTopicsGiveThirtyLinesAndOneReport() {
        RecordingBoxes boxes;
        VisualMessageCountFrame frame(2);
        start(&frame, "../x", "many/#", 5, true);
        QTRY_VERIFY_WITH_TIMEOUT(!chartAreaOf(&frame)->message().isEmpty(), 8000); // an interval just ended
        QStringList topics;
        for (int i = 0; i < 34; ++i)
            topics << QString("many/t%1").arg(i, 2, 10, QChar('0'));
        topics << "many/a/../../b";
        for (const QString& t : topics)
            burst(t, 1);
        QTRY_VERIFY_WITH_TIMEOUT(frame.chart() && frame.points(0)->size() == 1, 8000);
        QStringList sorted = topics;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(frame.chartedTopics(), sorted.mid(0, 30));
        QCOMPARE(frame.chart()->lineCount(), 30);
        for (int k = 0; k < 30; ++k)
            QCOMPARE(lastValue(&frame, k), 1.0);
        const QString note = namedChild<QLabel>(&frame, VisualMessageCountFrame::NOTICE_NAME)->text();
        QVERIFY2(note.contains("5 more topics"), qPrintable(note));

        // The minute tick: one file per topic, read back as CSV, inside the tool's folder for hostile names.
        frame.writeCSVData();
        const QString folder = UserPreferences().getSettingsDirectory() + "/Tolvex/VMC";
        QVERIFY(QDir(frame.dataDirectory()).canonicalPath().startsWith(QDir(folder).canonicalPath() + "/"));
        QProcess python;
        python.start("python3", {"-c",
                                 "import csv,glob,os,sys\n"
                                 "root=os.path.realpath(sys.argv[1])\n"
                                 "for p in sorted(glob.glob(os.path.join(root,'**','*'),recursive=True)):\n"
                                 "  if os.path.isfile(p):\n"
                                 "    rows=list(csv.reader(open(p,encoding='utf-8')))\n"
                                 "    ok=all(len(r)==len(rows[0]) for r in rows)\n"
                                 "    total=sum(int(r[1]) for r in rows[1:])\n"
                                 "    print(os.path.relpath(p,root).split(os.sep)[0], rows[0][1], total, ok)\n",
                                 UserPreferences().getSettingsDirectory() + "/Tolvex"});
        QVERIFY(python.waitForFinished(10000));
        const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 35);
        for (const QString& line : lines)
            QCOMPARE(line, QString("VMC Message Count 1 True")); // a slow burst may span two intervals
        QVERIFY(!QFile::exists(UserPreferences().getSettingsDirectory() + "/b.csv"));

        // A topic that sorts first, arriving later, takes no line and brings no second report.
        burst("many/0first", 1);
        QTRY_VERIFY_WITH_TIMEOUT(frame.points(0)->size() == 2, 8000);
        QCOMPARE(frame.chartedTopics(), sorted.mid(0, 30));
        QCOMPARE(namedChild<QLabel>(&frame, VisualMessageCountFrame::NOTICE_NAME)->text(), note);
        const QString disconnected = "Client " + clientOf("../x") + " disconnected.";
        const int gone = broker.logCount(disconnected);
        namedChild<QPushButton>(&frame, MQTTToolFrame::StopCmd)->click();
        QVERIFY(broker.waitForLogCount(disconnected, gone + 1));
        QVERIFY(boxes.messages().isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(VisualMessageCountFrameBrokerTest)
#include "VisualMessageCountFrameBrokerTest.moc"
