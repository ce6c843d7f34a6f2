#include "support/TestMain.h"

#include "mqtt/PublishServerJob.h"

// The one refresh rule of the publish server's total, at its edges.
class PublishServerJobTest : public QObject {
    Q_OBJECT

private slots:
    void refreshRule_data() {
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("everyMessage");
        QTest::newRow("fast and long") << qint64(0) << qint64(101) << false;
        QTest::newRow("delay just under slow") << qint64(24) << qint64(1000) << false;
        QTest::newRow("slow") << qint64(25) << qint64(1000) << true;
        QTest::newRow("short") << qint64(0) << qint64(100) << true;
        QTest::newRow("unlimited") << qint64(0) << qint64(-1) << true;
    }
    void refreshRule() {
        QFETCH(qint64, delay);
        QFETCH(qint64, max);
        QFETCH(bool, everyMessage);
        PublishServerJob job;
        job.putDelay = delay;
        job.maxMsgToPut = max;
        QCOMPARE(job.refreshesEveryMessage(), everyMessage);
        QCOMPARE(job.refreshesAt(17), everyMessage);
        QVERIFY(job.refreshesAt(20));
        QCOMPARE(job.shownTotal(17, false), everyMessage ? qint64(17) : qint64(10));
        QCOMPARE(job.shownTotal(17, true), qint64(17));
    }
};

TOLVEX_TEST_MAIN_CORE(PublishServerJobTest)
#include "PublishServerJobTest.moc"
