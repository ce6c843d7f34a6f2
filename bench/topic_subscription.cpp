// Messages per second into a topic tab: 100,000 QoS 0 messages of 100 bytes, published by mosquitto_pub
// from a file, received at the same time by a subscription worker (into held records) and by
// mosquitto_sub; prints both times, their ratio and the memory per held record.
#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "support/FloodLines.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "utils/handlers/Logger.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

using namespace tolvex::test;

namespace {

// Times one flood through two receivers: a subscription worker that hands batches of records to a
// sink, and a mosquitto_sub process that exits after the same number of messages. Both must be
// subscribed before the publisher starts, because QoS 0 messages sent earlier would not reach
// them. Both finish times come from one shared clock, which starts just before the publisher. The
// worker is stopped and destroyed before the second heap reading, while the sink still holds its
// records, so that the difference can be divided by their number.
constexpr int COUNT = 100000;
constexpr int PAYLOAD = 100;

// Keeps each record it is handed, since the memory figure needs them alive at the end. A doneAt of
// zero means "not finished yet". The clock is borrowed and must be set before the count can be
// reached.
class CountingSink : public QObject, public TopicMessageView {
public:
    void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& batch) override {
        held += batch;
        // Only the first batch that reaches COUNT sets the time; later ones leave it alone. The
        // last batch may carry held past COUNT, hence >= and not ==.
        if (held.size() >= COUNT && !doneAt)
            doneAt = clock->nsecsElapsed();
    }
    QObject* topicViewObject() override { return this; }

    QList<std::shared_ptr<MyMqttMessage>> held;
    QElapsedTimer* clock = nullptr;
    qint64 doneAt = 0;
};

// uordblks counts the bytes in allocated malloc blocks; blocks that malloc maps separately are
// reported in another field and are not part of this figure.
size_t heapInUse() {
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char** argv) {
    IsolatedHome home;
    QCoreApplication app(argc, argv);
    // The copy of the descriptor is taken before logging is set up, so results would still reach
    // the console if stdout were redirected later.
    const int console = ::dup(STDOUT_FILENO);
    auto print = [console](const QString& line) {
        const QByteArray text = line.toUtf8() + '\n';
        (void)!::write(console, text.constData(), size_t(text.size()));
    };
    // The worker logs as in the program: into the log file.
    Logger::setupLogFile(QStringLiteral("bench.log"), home.path(), false, nullptr);

    MosquittoFixture broker(MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        print(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    QFile lines(broker.path(QStringLiteral("messages.txt")));
    if (!writeFloodLines(lines.fileName(), COUNT, PAYLOAD))
        return 1;

    const QString port = QString::number(broker.plainPort());
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    auto profile = testProfile(broker.plainPort(), 4, QStringLiteral("bench-worker"));
    CountingSink sink;
    QElapsedTimer clock;
    sink.clock = &clock;

    const size_t heapBefore = heapInUse();
    auto worker = std::make_unique<MQTTv3BrowseTopicMessages>(profile, OpenTopicAttributes("bench/t", "", 0, 0, false),
                                                              labels, &sink, nullptr, nullptr);
    worker->start();
    QProcess sub;
    sub.start(QStringLiteral("mosquitto_sub"),
              {"-h", "127.0.0.1", "-p", port, "-t", "bench/t", "-q", "0", "-C", QString::number(COUNT)});
    sub.waitForStarted();
    QThread::msleep(700); // both subscriptions stand
    if (!worker->isConnected()) {
        print(QStringLiteral("worker did not connect"));
        return 1;
    }

    qint64 subDoneAt = 0;
    QObject::connect(&sub, &QProcess::finished, &app, [&] { subDoneAt = clock.nsecsElapsed(); });
    QProcess pub;
    // Started before the publisher process, so both times include its start-up and its reading of
    // the file. The ratio compares like with like.
    clock.start();
    // With -l, mosquitto_pub sends each line of its standard input as one message.
    pub.setStandardInputFile(lines.fileName());
    pub.start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", port, "-t", "bench/t", "-q", "0", "-l"});

    QEventLoop loop;
    QTimer poll;
    // The 5 ms poll only decides when to leave the loop; it does not round the results, which the
    // sink and the finished handler record themselves. After 60 s the loop ends anyway and the
    // zero checks below report who was incomplete.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if ((sink.doneAt && subDoneAt) || clock.elapsed() > 60000)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    pub.waitForFinished();
    worker->stopPlease();
    worker->wait();
    worker.reset();

    if (!sink.doneAt || !subDoneAt) {
        print(QStringLiteral("incomplete: worker %1, mosquitto_sub %2")
                  .arg(sink.held.size())
                  .arg(subDoneAt ? "done" : "not done"));
        return 1;
    }
    // Nanoseconds to milliseconds: 500,000,000 ns gives 500 ms, and 100,000 messages in 0.5 s
    // print as 200,000 messages/s.
    const double workerMs = sink.doneAt / 1e6;
    const double subMs = subDoneAt / 1e6;
    print(QStringLiteral("messages: %1 of %2 bytes, QoS 0").arg(COUNT).arg(PAYLOAD));
    print(QStringLiteral("subscription worker into records: %1 ms (%2 messages/s)")
              .arg(workerMs, 0, 'f', 1)
              .arg(COUNT / (workerMs / 1000), 0, 'f', 0));
    print(QStringLiteral("mosquitto_sub -C %1:            %2 ms").arg(COUNT).arg(subMs, 0, 'f', 1));
    print(QStringLiteral("ratio worker / mosquitto_sub: %1 (target <= 1.3)").arg(workerMs / subMs, 0, 'f', 2));

    // What the held records cost, once the worker and its client are gone.
    const size_t heapHeld = heapInUse();
    // Both readings become double before the subtraction, as an unsigned difference would wrap if
    // the heap had shrunk. The printed target is 2 * 100 + 300 = 500 bytes.
    const double perRecord = (double(heapHeld) - double(heapBefore)) / sink.held.size();
    print(QStringLiteral("memory per held record: %1 bytes for %2 payload bytes (target < %3)")
              .arg(perRecord, 0, 'f', 0)
              .arg(PAYLOAD)
              .arg(2 * PAYLOAD + 300));
    return 0;
}
