#include "support/TestMain.h"

#include "mqttcmn/MQTTBackupTopic.h"
#include "mqttv5/MQTTv5RestoreTopic.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <mqtt/async_client.h>

#include <atomic>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime provides it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tolvex::test;

namespace {

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

QByteArray numbered(int i) {
    return QByteArray::number(i).rightJustified(8, '0') + QByteArray(40, 'x');
}

std::shared_ptr<const MqttProperties> propertiesOf(int i) {
    auto p = std::make_shared<MqttProperties>();
    p->addString(MqttProperties::ContentType, QStringLiteral("text/plain;n=%1").arg(i));
    p->addUserProperty(QStringLiteral("name"), QStringLiteral("välue %1").arg(i));
    p->addBinary(MqttProperties::CorrelationData, "corr-" + QByteArray::number(i));
    return p;
}

// What the subscriber prints for row i: content type, user property, correlation data, payload.
QByteArray lineOf(int i) {
    return QStringLiteral("text/plain;n=%1|name:välue %1|corr-%1|").arg(i).toUtf8() + numbered(i);
}

// The memory the process holds: its resident pages once the allocator has given back the free ones
// (a run's peak is not held), or under AddressSanitizer, whose quarantine keeps freed memory for a
// while, the bytes its allocator has handed out and not got back.
qint64 memoryInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
#endif
}

// A thread that opens a client, subscribes, disconnects and destroys it, again and again every few
// milliseconds, so that clients of the library come and go while a restore runs.
class ClientChurn {
public:
    explicit ClientChurn(quint16 port) : thread([this, port] { run(port); }) {}
    ~ClientChurn() { stop(); }
    void stop() {
        stopping_ = true;
        if (thread.joinable())
            thread.join();
    }
    int cycles() const { return cycles_; }
    int failures() const { return failures_; }

private:
    void run(quint16 port) {
        const std::string url = "tcp://127.0.0.1:" + std::to_string(port);
        for (int n = 0; !stopping_; ++n) {
            try {
                mqtt::async_client client(url, "churn" + std::to_string(n), mqtt::create_options(MQTTVERSION_5));
                const auto options =
                    mqtt::connect_options_builder().mqtt_version(MQTTVERSION_5).clean_start(true).finalize();
                const bool done = client.connect(options)->wait_for(std::chrono::seconds(5)) &&
                                  client.subscribe("churn/#", 1)->wait_for(std::chrono::seconds(5)) &&
                                  client.disconnect()->wait_for(std::chrono::seconds(5));
                ++(done ? cycles_ : failures_);
            } catch (const std::exception&) {
                ++failures_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    std::atomic<bool> stopping_{false};
    std::atomic<int> cycles_{0};
    std::atomic<int> failures_{0};
    std::thread thread;
};

} // namespace

// An MQTT 5 restore whose rows carry properties, while other clients of the client library are made
// and destroyed on another thread: every message arrives with its properties, nothing crashes, and
// the memory the process holds stays where it was.
class BulkPublishChurnBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    QTemporaryDir dir_;
    int clients_ = 0;

    QString backupOf(int count) {
        const QString file = dir_.filePath(QStringLiteral("props%1.vovuri").arg(count));
        MQTTBackupTopic::Messages messages;
        for (int i = 0; i < count; ++i) {
            auto m = std::make_shared<MyMqttMessage>("p", numbered(i), 1, false, 0, false, "UTC",
                                                     QDateTime::currentDateTimeUtc());
            m->setProperties(propertiesOf(i));
            messages.append(m);
        }
        RecordingBoxes boxes;
        MQTTBackupTopic backup(testProfile(broker.plainPort(), 5, QStringLiteral("backup")), messages, file, false,
                               labels(), nullptr);
        backup.start();
        backup.wait();
        return file;
    }

    struct Received {
        bool ended = false; // the worker ended and its end event arrived
        BulkPublishWindow::Counts counts;
        int lines = 0;
        int firstWrong = -1; // the first line that is not as lineOf() gives it
    };

    // Restores the file to dst while a mosquitto_sub prints every message into a file, and reads the
    // lines it printed once count arrived or nothing came for a while. Nothing of them is kept.
    Received restoreAndReceive(const QString& file, const QString& dst, int count) {
        Received got;
        const QString out = dir_.filePath(dst.section(u'/', -1) + QStringLiteral(".txt"));
        const QString id = QStringLiteral("sub%1").arg(++clients_);
        QProcess subscriber;
        subscriber.setStandardOutputFile(out);
        subscriber.start(QStringLiteral("mosquitto_sub"),
                         {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", id, "-V", "mqttv5", "-q",
                          "1", "-t", dst, "-F", "%C|%P|%D|%p"});
        if (!subscriber.waitForStarted() || !broker.waitForLog(QStringLiteral("Received SUBSCRIBE from ") + id))
            return got;
        RecordingListener done;
        MQTTv5RestoreTopic restore(testProfile(broker.plainPort(), 5, QStringLiteral("restore%1").arg(clients_)),
                                   OpenTopicAttributes(dst, QStringLiteral("P"), 1, 1, false), file, labels(), nullptr,
                                   &done);
        restore.start();
        got.ended = restore.wait(240000);
        for (QDeadlineTimer endEvent(5000); done.commands.isEmpty() && !endEvent.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        got.ended = got.ended && done.commands == QStringList{"WMQActionRestoreQueueDone"};
        got.counts = restore.getCounts();
        // Read line by line as they come, so that the test itself holds no large buffer.
        QFile printed(out);
        printed.open(QIODevice::ReadOnly);
        QByteArray line;
        for (QDeadlineTimer idle(10000); got.lines < count && !idle.hasExpired();) {
            const QByteArray piece = printed.readLine();
            if (piece.isEmpty()) {
                QThread::msleep(20);
                continue;
            }
            idle.setRemainingTime(10000);
            line += piece;
            if (!line.endsWith('\n'))
                continue;
            line.chop(1);
            if (got.firstWrong < 0 && line != lineOf(got.lines))
                got.firstWrong = got.lines;
            ++got.lines;
            line.clear();
        }
        subscriber.kill();
        subscriber.waitForFinished();
        return got;
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void propertiesRestoreWhileClientsComeAndGo() {
        constexpr int COUNT = 20000;
        constexpr qint64 ALLOWED_GROWTH = 4 * 1024 * 1024;
        const QString warmUp = backupOf(500);
        const QString file = backupOf(COUNT);
        RecordingBoxes boxes;
        ClientChurn churn(broker.plainPort());
        // The first run brings up what every later one reuses (library threads, database driver).
        const Received first = restoreAndReceive(warmUp, QStringLiteral("churn-dst/warm"), 500);
        QVERIFY(first.ended);
        QCOMPARE(first.lines, 500);
        QCOMPARE(first.firstWrong, -1);
        const qint64 before = memoryInUse();
        QVERIFY(before > 0);

        const Received all = restoreAndReceive(file, QStringLiteral("churn-dst/all"), COUNT);
        const qint64 after = memoryInUse();
        churn.stop();
        QVERIFY(all.ended);
        QCOMPARE(all.counts.delivered, COUNT);
        QCOMPARE(all.counts.failed + all.counts.unconfirmed, 0);
        QVERIFY2(boxes.messages().isEmpty(), qPrintable(boxes.texts().join('\n')));
        QCOMPARE(all.lines, COUNT);
        QCOMPARE(all.firstWrong, -1);
        QVERIFY2(churn.cycles() >= 20, qPrintable(QString::number(churn.cycles())));
        QCOMPARE(churn.failures(), 0);
        qInfo("memory before %lld, after %lld bytes; %d clients came and went", before, after, churn.cycles());
        QVERIFY2(after - before < ALLOWED_GROWTH, qPrintable(QString::number(after - before)));
    }
};

TOLVEX_TEST_MAIN_CORE(BulkPublishChurnBrokerTest)
#include "BulkPublishChurnBrokerTest.moc"
