// The moving average window under a flood: 1,000 topics at 50,000 messages per second for 60 s
// (BENCH_SECONDS shortens it), QoS 0 from a publisher process of its own, into the window shown
// offscreen with a refresh every second and the data files written each minute. Prints whether the
// table's 60-minute sums equal what was published and mosquitto_sub received, the lateness of a 10 ms
// GUI timer during the flood, and the resident memory growth after the warm-up.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "mqtttools/core/MessageMovingAvgModel.h"
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/ToolWindowParts.h"
#include "tools/moving/avg/MessageMovingAvgFrame.h"
#include "tools/utils/TopicToMonitorDialog.h"

#include <MQTTAsync.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using tolvex::test::appendBox;
using tolvex::test::goButton;
using tolvex::test::maskBox;
using tolvex::test::namedChild;
using tolvex::test::onlyShownChild;
using tolvex::test::refreshRateField;
using tolvex::test::writeBox;

constexpr int TOPICS = 1000;
// The rate of all publishers together; each of the four sends 12,500 messages per second.
constexpr int RATE = 50000;
// Memory growth is measured from the first timer tick after this many seconds.
constexpr int WARM_UP_S = 10;
constexpr int PUBLISHERS = 4;

// Pads the number to four digits, so 7 gives "bench/mma/t0007". The window and mosquitto_sub both
// subscribe to "bench/mma/#", which covers every name made here.
std::string topicOf(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "bench/mma/t%04d", i);
    return name;
}

// Publisher mode: paced QoS 0 messages round its share of the topics (those with i % parts == part);
// prints how many the client library confirmed as written to the broker.
int publish(quint16 port, int seconds, int part, int parts) {
    MQTTAsync client = nullptr;
    const std::string url = "tcp://127.0.0.1:" + std::to_string(port);
    // Each part needs an id of its own, because a broker drops the older connection when a second
    // client arrives with the same id.
    const std::string id = "bench-mma-pub" + std::to_string(part);
    if (MQTTAsync_create(&client, url.c_str(), id.c_str(), MQTTCLIENT_PERSISTENCE_NONE, nullptr) != MQTTASYNC_SUCCESS)
        return 1;
    // 0 while waiting, 1 when connected, -1 when refused. It is atomic because the library calls
    // back on its own thread while this one polls.
    std::atomic<int> connected{0};
    MQTTAsync_connectOptions options = MQTTAsync_connectOptions_initializer;
    // 4 selects MQTT 3.1.1, which goes with the onSuccess and onFailure callbacks used here; MQTT
    // 5 has separate ones.
    options.MQTTVersion = 4;
    options.context = &connected;
    options.onSuccess = [](void* c, MQTTAsync_successData*) { static_cast<std::atomic<int>*>(c)->store(1); };
    options.onFailure = [](void* c, MQTTAsync_failureData*) { static_cast<std::atomic<int>*>(c)->store(-1); };
    MQTTAsync_connect(client, &options);
    while (connected == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (connected < 0)
        return 1;
    std::vector<std::string> topics;
    // Steps by the number of parts, so the shares do not overlap: part 1 of 4 takes topics 1, 5, 9
    // and so on, 250 in all.
    for (int i = part; i < TOPICS; i += parts)
        topics.push_back(topicOf(i));
    std::atomic<qint64> written{0};
    MQTTAsync_responseOptions response = MQTTAsync_responseOptions_initializer;
    response.context = &written;
    response.onSuccess = [](void* c, MQTTAsync_successData*) { ++*static_cast<std::atomic<qint64>*>(c); };
    const char payload[] = "12345678";
    const int rate = RATE / parts;
    const auto start = std::chrono::steady_clock::now();
    // 12,500 per second for 60 s is 750,000, and four publishers make the 3,000,000 that main
    // expects. The sums agree only while RATE divides evenly by the number of publishers.
    const qint64 total = qint64(rate) * seconds;
    qint64 sent = 0;
    while (sent < total) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counts what should have been sent by now, not what to send next, so a delay is made up
        // in the following rounds: after 0.1 s, 1,250 messages are due. The cap keeps the last
        // round from passing the total.
        const qint64 due = std::min<qint64>(total, qint64(elapsed * rate));
        while (sent < due) {
            MQTTAsync_message m = MQTTAsync_message_initializer;
            m.payload = const_cast<char*>(payload);
            // Leaves out the string's closing null, so the payload is 8 bytes.
            m.payloadlen = int(sizeof payload - 1);
            m.qos = 0;
            // Goes round the topics in turn, 3,000 messages for each in a 60 s run. A message the
            // library does not accept is not counted, so after a short pause the same topic is
            // tried again and the total stays exact.
            if (MQTTAsync_sendMessage(client, topics[size_t(sent % qint64(topics.size()))].c_str(), &m, &response) !=
                MQTTASYNC_SUCCESS)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            else
                ++sent;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Everything written before the disconnect, which would drop what is still queued.
    for (int i = 0; i < 3000 && written < sent; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MQTTAsync_disconnectOptions bye = MQTTAsync_disconnectOptions_initializer;
    MQTTAsync_disconnect(client, &bye);
    // The disconnect is only requested above, so it gets half a second to go out before the client
    // is destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    MQTTAsync_destroy(&client);
    // The only thing this mode prints: the parent reads the whole output as one number.
    std::printf("%lld\n", static_cast<long long>(written.load()));
    return 0;
}

// Column 7 is the 60-minute sum of a topic's row. A missing model gives 0, so callers can ask
// before the table exists.
qint64 shownTotal(const MessageMovingAvgModel* model) {
    qint64 sum = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        sum += model->index(row, 7).data().toLongLong();
    return sum;
}

// Waits without blocking the event loop, which the window needs in order to connect, count down
// and refresh in the meantime.
void spin(int ms) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

int main(int argc, char** argv) {
    const PahoGlobalState paho;
    // The program starts itself again with these arguments: port, seconds, part and number of
    // parts. The check stands before the application and the window are made, as a publisher needs
    // neither.
    if (argc == 6 && std::string(argv[1]) == "--publish")
        return publish(quint16(std::stoi(argv[2])), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]));

    tolvex::test::IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::bench::keepConsole(home.path());
    using ::bench::say;
    const int seconds = qEnvironmentVariableIsSet("BENCH_SECONDS") ? qEnvironmentVariableIntValue("BENCH_SECONDS") : 60;

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("bench"), "127.0.0.1");
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 4;
    profile.clientId = QStringLiteral("bench-mma");
    profile.appendNumToClientId = false;
    // The profile has to be stored before the window opens, because the dialog finds it by name in
    // the "default" group.
    db->addBroker(profile, QStringLiteral("default"));

    auto* frame = new MessageMovingAvgFrame(1);
    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    spin(300);
    TopicToMonitorDialog* dialog = onlyShownChild<TopicToMonitorDialog>(frame);
    if (!dialog || !BrkrGroupPanel::listOf(dialog->chooser()->section(QStringLiteral("default")))
                        ->selectProfile(QStringLiteral("bench"))) {
        say(QStringLiteral("cannot pick the profile"));
        return 1;
    }
    maskBox(dialog)->setEditText(QStringLiteral("bench/mma/#"));
    refreshRateField(dialog)->setText(QStringLiteral("1"));
    writeBox(dialog)->setChecked(true);
    appendBox(dialog)->setChecked(false);
    goButton(dialog)->click();
    spin(2500); // subscribed, the count-down over

    const qint64 total = qint64(RATE) * seconds;
    const QString port = QString::number(broker.plainPort());
    QProcess sub; // to a file, so its output does not grow this process
    const QString received_ = broker.path(QStringLiteral("received.txt"));
    sub.setStandardOutputFile(received_);
    // With -C the client ends by itself after the given number of messages, so its exit marks the
    // moment the last one arrived. Each message leaves one line in the file, and those lines are
    // counted at the end.
    sub.start(QStringLiteral("mosquitto_sub"),
              {"-h", "127.0.0.1", "-p", port, "-t", "bench/mma/#", "-q", "0", "-C", QString::number(total)});
    sub.waitForStarted();
    // Gives mosquitto_sub time to subscribe. QoS 0 messages published before that would not reach
    // it, and its count would fall short.
    spin(700);

    say(QStringLiteral("flood: %1 topics, %2 msg/s, %3 s, QoS 0, into the moving average window (shown)")
            .arg(TOPICS)
            .arg(RATE)
            .arg(seconds));
    QElapsedTimer clock;
    QList<double> lateness;
    qint64 lastTick = 0;
    qint64 rssAfterWarmUp = 0;
    qint64 rssPeak = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    bool flooding = true;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The first tick has no predecessor and gives no sample. After that the gap beyond 10 ms
        // counts, so 27 ms gives 17, and a tick that comes early gives 0.
        if (flooding && lastTick)
            lateness << std::max(0.0, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
        // The baseline is taken once, by the first tick after the warm-up. From then on each tick
        // can raise the peak.
        if (!rssAfterWarmUp && clock.elapsed() >= WARM_UP_S * 1000)
            rssAfterWarmUp = ::bench::residentBytes();
        if (rssAfterWarmUp)
            rssPeak = std::max(rssPeak, ::bench::residentBytes());
    });
    qint64 subDoneAt = 0;
    // Stays 0 if mosquitto_sub does not end, which the ratio printed below tests for.
    QObject::connect(&sub, &QProcess::finished, &sub, [&] { subDoneAt = clock.elapsed(); });
    QProcess pubs[PUBLISHERS];
    clock.start();
    // All four get the same port, duration and number of parts; the part number p alone decides
    // which topics each one sends.
    for (int p = 0; p < PUBLISHERS; ++p)
        pubs[p].start(QCoreApplication::applicationFilePath(),
                      {"--publish", port, QString::number(seconds), QString::number(p), QString::number(PUBLISHERS)});
    tick.start(10);
    auto publishing = [&] {
        return std::any_of(std::begin(pubs), std::end(pubs),
                           [](const QProcess& p) { return p.state() != QProcess::NotRunning; });
    };
    // Allows a minute beyond the flood, as publishers wait up to 30 s for their last messages to
    // be written. Events are handled meanwhile, so the window keeps counting.
    while (publishing() && clock.elapsed() < (seconds + 60) * 1000LL)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double publishS = clock.elapsed() / 1000.0;
    qint64 published = 0;
    for (QProcess& p : pubs)
        published += QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong();
    // The table catches up with its next refreshes.
    QElapsedTimer settle;
    settle.start();
    // Stops as soon as the table has caught up, or after 30 s if messages are missing.
    while (shownTotal(frame->model()) < published && settle.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Ends the lateness samples here, so the quiet wait that follows does not dilute the
    // percentile.
    flooding = false;
    const double tableS = clock.elapsed() / 1000.0;
    spin(1500); // a later refresh must not count more
    const qint64 shown = shownTotal(frame->model());
    sub.waitForFinished(10000);
    QFile receivedFile(received_);
    // -1 stands for a file that cannot be opened; it matches no published count, so the run is not
    // reported as exact.
    const qint64 received = receivedFile.open(QIODevice::ReadOnly) ? receivedFile.readAll().count('\n') : -1;
    const qint64 rssEnd = ::bench::residentBytes();
    tick.stop();

    // Sorted so that the last value is the worst and a position in the list gives the percentile:
    // with 6,000 samples, index 5,940.
    std::sort(lateness.begin(), lateness.end());
    const double worst = lateness.isEmpty() ? 0 : lateness.last();
    const double p99 = lateness.isEmpty()
                           ? 0
                           : lateness.at(std::min<qsizetype>(lateness.size() - 1, qsizetype(lateness.size() * 0.99)));
    // A run that ends inside the warm-up has no sample to measure growth from.
    const bool warmedUp = rssAfterWarmUp > 0;
    // Takes the larger of the peak and the final value, so memory that was given back before the
    // end still counts as growth.
    const qint64 growth = warmedUp ? std::max(rssPeak, rssEnd) - rssAfterWarmUp : 0;
    // Three counts must agree with what was planned: the publishers' own, the table's sums and
    // mosquitto_sub's. A message counted twice fails this just as a lost one does.
    const bool exact = published == total && shown == published && received == published;
    say(QStringLiteral("published %1 in %2 s (%3 msg/s); 60-minute sums in the table %4; mosquitto_sub received %5: %6")
            .arg(published)
            .arg(publishS, 0, 'f', 1)
            .arg(published / publishS, 0, 'f', 0)
            .arg(shown)
            .arg(received)
            .arg(exact ? QStringLiteral("exact") : QStringLiteral("NOT exact")));
    say(QStringLiteral("table complete at %1 s, %2 s after the last publish; mosquitto_sub -C done at %3 s; "
                       "ratio %4; rows %5")
            .arg(tableS, 0, 'f', 1)
            .arg(tableS - publishS, 0, 'f', 1)
            .arg(subDoneAt / 1000.0, 0, 'f', 1)
            .arg(subDoneAt ? tableS * 1000.0 / double(subDoneAt) : 0.0, 0, 'f', 2)
            .arg(frame->model() ? frame->model()->rowCount() : 0));
    say(QStringLiteral("10 ms timer lateness: worst %1 ms (target < 100), 99th percentile %2 ms (target < 50)")
            .arg(worst, 0, 'f', 1)
            .arg(p99, 0, 'f', 1));
    if (warmedUp)
        say(QStringLiteral("resident memory: %1 MB after %2 s, growth to the end %3 MB (target < 5)")
                .arg(rssAfterWarmUp / 1048576.0, 0, 'f', 1)
                .arg(WARM_UP_S)
                .arg(growth / 1048576.0, 0, 'f', 2));
    else
        say(QStringLiteral("resident memory: %1 MB at the end; the run ended inside the %2 s warm-up, growth not "
                           "measured")
                .arg(rssEnd / 1048576.0, 0, 'f', 1)
                .arg(WARM_UP_S));
    frame->close();
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));
    // No event loop runs after this point, so deletions put off until later are carried out here,
    // before the application object goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The exit code is 0 only if the counts are exact and the targets are met. A run shorter than
    // the warm-up has growth 0 and so meets the memory target unmeasured.
    return exact && worst < 100 && p99 < 50 && growth < 5 * 1048576 ? 0 : 1;
}
