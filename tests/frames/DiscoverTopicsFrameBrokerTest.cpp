/*
 * Drives the topic discovery window against a live Mosquitto broker, publishing with mosquitto_pub
 * and reading the stored topics back with the sqlite3 command line tool. The broker is started and
 * two profiles are stored before the first test; a test then opens a window, takes it through the
 * selection dialog with start(), and calls its stop and save handlers. Broker and store are shared
 * by the tests, so those that publish use topic prefixes of their own to keep retained messages
 * apart. Messages arrive asynchronously, hence the polling waits.
 */
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "frames/DiscoverTopicsFrame.h"
#include "tools/utils/SelectForTopicTreeDialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

using namespace tolvex::test;

// The Discover Topics window against a real broker and a real store.
class DiscoverTopicsFrameBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    void publish(const QString& topic, bool retained) {
        QStringList args{"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", topic, "-m", "x"};
        // The broker keeps a retained message and hands it to later subscribers, so a topic can be
        // published before the window subscribes.
        if (retained)
            args << "-r";
        QVERIFY(QProcess::execute("mosquitto_pub", args) == 0);
    }
    // Reads the database file from a separate process, so it sees what has been committed, not
    // what db holds in memory. The list is empty when the query gives no rows or the tool does not
    // start.
    QStringList sqlite(const QString& sql) {
        QProcess p;
        p.start("sqlite3", {store->dbPath(), sql});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // Start, pick the profile and the filter in the selection dialog, Go.
    void start(DiscoverTopicsFrame* frame, const QString& profile, const QString& mask) {
        frame->handleStartButton();
        QTRY_VERIFY(shown<SelectForTopicTreeDialog>(frame));
        SelectForTopicTreeDialog* d = shown<SelectForTopicTreeDialog>(frame);
        QVERIFY(BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile(profile));
        namedChild<QComboBox>(d, "dialog.mask")->setEditText(mask);
        namedChild<QPushButton>(d, "Go")->click();
        QVERIFY(frame->isRunning());
    }
    // The frame makes a dialog per run; an earlier one may not be deleted yet, but it is hidden.
    template <class Dialog> static Dialog* shown(DiscoverTopicsFrame* frame) { return onlyShownChild<Dialog>(frame); }
    static QPlainTextEdit* listOfTopics(DiscoverTopicsFrame* frame) {
        return namedChild<QPlainTextEdit>(frame, "dialog.topicsdiscovered");
    }
    // Dropping empty parts makes an empty list count as 0; a plain split of empty text would give
    // one part.
    int lines(DiscoverTopicsFrame* frame) {
        return listOfTopics(frame)->toPlainText().split('\n', Qt::SkipEmptyParts).size();
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
        // MQTT protocol level 4 is version 3.1.1 and 5 is 5.0; the tests find the profiles by the
        // names built here, local v4 and local v5.
        for (int version : {4, 5}) {
            BrokerProfileObject p = BrokerStoreFixture::profile(QString("local v%1").arg(version), "127.0.0.1");
            p.portNumber = broker.plainPort();
            p.mqttVersion = version;
            p.timeout = 5;
            p.appendNumToClientId = true;
            QVERIFY(db->addBroker(p, "default"));
        }
    }

    void topicsListedAndSavedOnce_data() {
        QTest::addColumn<QString>("profile");
        QTest::newRow("3.1.1") << "local v4";
        QTest::newRow("5.0") << "local v5";
    }
    void topicsListedAndSavedOnce() {
        QFETCH(QString, profile);
        // local v4 gives disc/local_v4, so the messages retained in the first data row do not
        // match the filter of the second.
        const QString base = "disc/" + QString(profile).replace(' ', '_');
        publish(base + "/1", true);
        publish(base + "/2", true);
        auto* frame = new DiscoverTopicsFrame;
        start(frame, profile, base + "/#");
        QVERIFY(frame->windowTitle().contains(" [D"));
        QTRY_COMPARE_WITH_TIMEOUT(lines(frame), 2, 10000);
        publish(base + "/1", false);
        publish(base + "/2", false);
        // A fixed wait, because the count is already 2 and a polling check would pass before a
        // wrongly added line could arrive.
        QTest::qWait(300);
        QCOMPARE(lines(frame), 2);
        QCOMPARE(frame->topicsOfRun().size(), 2);
        frame->handleStopButton();
        QVERIFY(!frame->isRunning());
        QVERIFY(shown<OrganizeDiscoveredTopicsDialog>(frame));
        shown<OrganizeDiscoveredTopicsDialog>(frame)->handleSave();
        const int id = db->getBrokerId(profile);
        QCOMPARE(sqlite(QString("SELECT TopicString FROM DiscoveredTopics WHERE BrokerId = %1 ORDER BY 1").arg(id)),
                 (QStringList{base + "/1", base + "/2"}));
        start(frame, profile, base + "/#"); // a second run finds the same topics: stored once still
        QTRY_COMPARE_WITH_TIMEOUT(lines(frame), 2, 10000);
        frame->handleStopButton();
        QVERIFY(shown<OrganizeDiscoveredTopicsDialog>(frame));
        shown<OrganizeDiscoveredTopicsDialog>(frame)->handleSave();
        QCOMPARE(sqlite(QString("SELECT TopicString FROM DiscoveredTopics WHERE BrokerId = %1 ORDER BY 1").arg(id)),
                 (QStringList{base + "/1", base + "/2"}));
        frame->close();
    }

    // The old run ends while the new one runs: the new one stays running and keeps its own list.
    void stopThenStartAtOnce() {
        const QString base = "restart";
        // Retained, so the second run gets it on subscribing with no new publish.
        publish(base + "/x", true);
        auto* frame = new DiscoverTopicsFrame;
        start(frame, "local v4", base + "/#");
        QTRY_COMPARE_WITH_TIMEOUT(lines(frame), 1, 10000);
        frame->handleStopButton();
        start(frame, "local v5", base + "/#");
        QTest::qWait(1500); // the first worker has ended and told its end by now
        QVERIFY(frame->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(lines(frame), 1, 10000);
        frame->close();
    }

    void closeDuringRun() {
        auto* frame = new DiscoverTopicsFrame;
        QPointer<DiscoverTopicsFrame> alive = frame;
        start(frame, "local v4", "close/#");
        frame->close();
        QTRY_VERIFY(!alive);
        // Published once the window is gone; nothing is compared afterwards, so what this checks
        // is that a late message does not bring the process down.
        publish("close/late", false);
        QTest::qWait(700);
    }

    void windowsAreNumbered() {
        auto* a = new DiscoverTopicsFrame;
        auto* b = new DiscoverTopicsFrame;
        const QRegularExpression number(R"(\[DT(\d+)\])");
        const int na = number.match(a->windowTitle()).captured(1).toInt();
        const int nb = number.match(b->windowTitle()).captured(1).toInt();
        // Windows of earlier tests may have used up numbers, so just the step is checked. A title
        // without the pattern gives 0 for both, and 0 against 1 fails.
        QCOMPARE(nb, na + 1);
        a->close();
        b->close();
    }
};

TOLVEX_TEST_MAIN_GUI(DiscoverTopicsFrameBrokerTest)
#include "DiscoverTopicsFrameBrokerTest.moc"
