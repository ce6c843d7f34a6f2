/*
 * Runs publish-server workers against a real broker and compares what a subscriber receives with
 * what the job asked for. Each case fills a PublishServerJob, waits until its subscriber is ready
 * and passes the job to run, which returns once the worker has reported its end. The case and the
 * worker share the tally through job.tally, so the counts can be read after run. One broker,
 * started in initTestCase, serves both cases, and so each uses a topic of its own.
 */
#include "support/LiveSubscriber.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "db/BackupFileDB.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqtt/PublishServerView.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"

#include <QDate>
#include <QTemporaryDir>

using namespace tolvex::test;

namespace {

// The window's side of a worker: when it ended.
class EndView : public QObject, public PublishServerView {
public:
    void updateMsgCount() override {}
    void doneMsgWork(int) override { ++ended; }
    QObject* publishServerObject() override { return this; }
    int ended = 0;
};

} // namespace

// A publish-server worker does what its job says, whatever the settings store says meanwhile: the date
// and time patterns and a backup file's row count are the job's.
class PublishServerJobBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    QTemporaryDir dir_;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    void run(const PublishServerJob& job, const QString& id) {
        // Declared before the worker, so it is destroyed after it: the worker holds a pointer to
        // this view.
        EndView view;
        MQTTWorker<MQTTPublishServer> worker =
            MQTTWorkerFactory(testProfile(broker.plainPort(), 5, id), labels, nullptr).publishServer(job, &view);
        QVERIFY(worker);
        // The macro keeps the event loop running while it waits, so an end report that arrives as
        // a queued call can still reach the view.
        QTRY_COMPARE_WITH_TIMEOUT(view.ended, 1, 10000);
        QCOMPARE(job.tally->firstProblem(), QString());
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(dir_.isValid());
    }

    void thePatternsAreTheJobsNotTheStores() {
        RecordingBoxes boxes;
        const GuiPreferences store{QLatin1String(UserPreferences::MAIN_CLASS)};
        // The quoted part of a pattern comes out as plain text and marks its source: a date
        // starting with "store" instead of "job" would show that the worker had read the settings.
        store.setDatePattern(QStringLiteral("'store'yyyy"));
        store.setTimePattern(QStringLiteral("'store'HH"));
        const QString topic = QStringLiteral("job/patterns");
        LiveSubscriber sub(broker, topic, 2, QStringLiteral("job-patterns-sub"));
        // The subscription must stand before the worker starts, or the first messages could be
        // missed.
        QVERIFY(sub.ready());
        PublishServerJob job;
        job.ota = OpenTopicAttributes(topic, QString(), 0, 1, false);
        job.data = "${Date}|${Time}|${LoopCounter}";
        job.datePattern = QStringLiteral("'job'yyyy");
        job.timePattern = QStringLiteral("'job'HH");
        job.maxMsgToPut = 2;
        job.tally = std::make_shared<PublishServerTally>();
        run(job, QStringLiteral("job-patterns"));
        const QString year = QString::number(QDate::currentDate().year());
        QStringList got = sub.lines();
        QCOMPARE(got.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The payload is the fourth field of a line, in hex; section(' ', 3) takes everything
            // from that field on.
            const QString payload = QString::fromLatin1(QByteArray::fromHex(got[i].section(' ', 3).toLatin1()));
            const QStringList parts = payload.split('|');
            QCOMPARE(parts.size(), 3);
            QCOMPARE(parts[0], "job" + year);
            // "job" and a two-digit hour make five characters, such as "job09". The hour itself is
            // not compared.
            QVERIFY2(parts[1].size() == 5 && parts[1].startsWith("job"), qPrintable(parts[1]));
            QCOMPARE(parts[2], QString::number(i + 1));
        }
        QCOMPARE(job.tally->counts().delivered, qint64(2));
        QVERIFY(boxes.messages().isEmpty());
    }

    // The worker reads the rows the job counted, and counts nothing itself: a row added since is left out.
    void theBackupRowsAreTheJobsCount() {
        RecordingBoxes boxes;
        const QString file = dir_.filePath("rows.vovuri");
        BackupFileDB db(file, QStringLiteral("UTC"), labels, nullptr);
        db.createBackupFile();
        db.openDB();
        db.handlePrepareForInsert();
        for (const char* payload : {"one", "two", "three"}) {
            const MyMqttMessage m("stored/topic", payload, 1, false, 0, false, "UTC", QDateTime::currentDateTime());
            QVERIFY(db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
        }
        db.closeDB();
        const QString topic = QStringLiteral("job/rows");
        LiveSubscriber sub(broker, topic, 4, QStringLiteral("job-rows-sub"));
        QVERIFY(sub.ready());
        PublishServerJob job;
        job.ota = OpenTopicAttributes(topic, QString(), 0, 1, false);
        job.backupFileName = file;
        // The file holds three rows but the job counted two, so "three" must not be sent.
        job.backupRows = 2;
        // With a backup file this counts passes over the rows, not messages: 2 passes of 2 rows
        // make the 4 messages the subscriber and the tally expect.
        job.maxMsgToPut = 2;
        job.tally = std::make_shared<PublishServerTally>();
        run(job, QStringLiteral("job-rows"));
        const QStringList twoRows{LiveSubscriber::line(topic, 1, false, "one"),
                                  LiveSubscriber::line(topic, 1, false, "two")};
        // The passes follow each other whole: one, two, one, two. The messages arrive on the job's
        // topic, not on the "stored/topic" saved with the rows.
        QCOMPARE(sub.lines(), twoRows + twoRows);
        const PublishServerTally::Counts counts = job.tally->counts();
        QCOMPARE(counts.planned, qint64(4));
        QCOMPARE(counts.delivered, qint64(4));
        QVERIFY(boxes.messages().isEmpty());
    }
};

TOLVEX_TEST_MAIN_CORE(PublishServerJobBrokerTest)
#include "PublishServerJobBrokerTest.moc"
